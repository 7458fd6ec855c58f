// Canvases: images with procedural sprites and fills, rich text, the looks
// of controls, drop-down lists; UI graphics outside any canvas on top.
#include <algorithm>
#include <cmath>

#include "platform/packages/mini_map.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "sdl/frame_renderer.h"
#include "sdl/shape_cache.h"
#include "sdl/text_renderer.h"
#include "sdl/ui_mapping.h"

namespace sdlfront {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

using engine::Lerp;

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Pressed controls darken; disabled ones fade towards grey.
Color ControlLook(const engine::Graphic& g, Color c) {
  // A text without a Selectable of its own follows the one on its direct parent, so a button's
  // label changes together with the button. Images look only at their own object, and grandparents
  // are not searched.
  const engine::Selectable* s = g.Owner().GetComponent<engine::Selectable>();
  if (!s && g.Owner().Parent() && dynamic_cast<const engine::Text*>(&g))
    s = g.Owner().Parent()->GetComponent<engine::Selectable>();
  if (!s || !s->IsActiveAndEnabled()) return c;
  if (!s->IsInteractable()) {
    float grey = (c.r + c.g + c.b) / 3;
    // Each channel goes 70% of the way to the average, then loses a tenth. Pure red has grey 0.33
    // and ends near (0.48, 0.21, 0.21) with alpha times 0.6.
    return {Lerp(c.r, grey, 0.7f) * 0.9f, Lerp(c.g, grey, 0.7f) * 0.9f, Lerp(c.b, grey, 0.7f) * 0.9f, c.a * 0.6f};
  }
  if (s->IsPressed()) return Scaled(c, 0.78f);
  return c;
}

std::vector<Vec2> ContourOf(const engine::Sprite* s, Vec2 a, Vec2 b) {
  if (!s) return RectContour(a, b);
  switch (s->shape) {
    case engine::SpriteShape::Rect: return RectContour(a, b);
    case engine::SpriteShape::RoundedRect: return RoundedRectContour(a, b, s->cornerRadius);
    case engine::SpriteShape::Circle: {
      // The shorter side sets the radius and the circle stays centred: a 100 by 40 box gives
      // radius 20.
      float r = std::min(b.x - a.x, b.y - a.y) * 0.5f;
      return EllipseContour((a + b) * 0.5f, {r, r});
    }
    case engine::SpriteShape::Ellipse: return EllipseContour((a + b) * 0.5f, (b - a) * 0.5f);
    case engine::SpriteShape::Polygon:
      // Fewer than three points enclose no area, so such a sprite is drawn as its whole box.
      return s->points.size() >= 3 ? PolygonContour(a, b, s->points) : RectContour(a, b);
  }
  return RectContour(a, b);
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// `o` over `f`, both unpremultiplied.
Color Over(Color o, Color f) {
  // Each colour is weighted by the share it adds to the result: a half-opaque `o` over an opaque
  // `f` gives alpha 1 and an even mix. The division by `a` is why a nearly clear result returns
  // early.
  float a = o.a + f.a * (1 - o.a);
  if (a <= 1e-6f) return Color::Clear();
  auto ch = [&](float oc, float fc) { return (oc * o.a + fc * f.a * (1 - o.a)) / a; };
  return {ch(o.r, f.r), ch(o.g, f.g), ch(o.b, f.b), a};
}

// The image's triangles in its own coordinates, tinted by `tint`. With
// `composed` the outline's colour already includes the fill under it (for
// drawing without blending).
Triangles ImageTriangles(const engine::Image& img, const engine::Sprite* sprite, Vec2 a, Vec2 b, Color tint,
                         bool composed) {
  const float h = b.y - a.y;
  auto contour = ContourOf(sprite, a, b);
  // The gradient is sampled by height, 0 at the bottom edge and 1 at the top. This divides by `h`,
  // so the box must not be flat; DrawImage returns early for such boxes.
  auto fillAt = [&](Vec2 p) { return Mul(sprite ? sprite->FillAt((p.y - a.y) / h) : Color::White(), tint); };
  Triangles tris;
  FillContour(contour, fillAt, tris);
  if (sprite && sprite->outline.a > 0 && sprite->outlineWidth > 0) {
    Color o = Mul(sprite->outline, tint);
    // The outline is at most half the shorter side wide: a width of 30 on a 100 by 40 box becomes
    // 20.
    float width = std::min(sprite->outlineWidth, std::min(b.x - a.x, h) * 0.5f);
    if (composed)
      StrokeContour(
          contour, width, [&](Vec2 p) { return Over(o, fillAt(p)); }, tris);
    else
      StrokeContour(
          contour, width, [&](Vec2) { return o; }, tris);
  }
  // Clipping comes after the stroke, so a partly filled image cuts its outline along with its
  // fill, and no outline is drawn along the cut.
  if (img.type == engine::ImageType::Filled && img.fillMethod != engine::FillMethod::None && img.IsPartial()) {
    if (img.fillMethod == engine::FillMethod::Radial360) {
      float start = 0, sweep = 360;
      img.FilledSector(start, sweep);
      tris = ClipSector(tris, (a + b) * 0.5f, start, sweep);
    } else {
      Vec2 fa, fb;
      img.FilledRect(fa, fb);
      tris = ClipRect(tris, fa, fb);
    }
  }
  return tris;
}

// True when the sprite amounts to one flat colour over its box, which DrawImage can then paint as
// a single rectangle.
bool PlainRect(const engine::Sprite* s) {
  return !s ||
         (s->shape == engine::SpriteShape::Rect && !s->gradient.enabled && (s->outline.a <= 0 || s->outlineWidth <= 0));
}

// Packs the fill settings into one number for the shape cache key. 0 means the image is drawn
// whole; the top bit keeps every partial fill different from that. The amount is stored in 1023
// steps, so 0.5 becomes 512, and amounts that round to the same step share a cached shape.
uint32_t FillVariant(const engine::Image& img) {
  if (img.type != engine::ImageType::Filled || img.fillMethod == engine::FillMethod::None || !img.IsPartial()) return 0;
  uint32_t amount = uint32_t(std::lround(float(img.fillAmount) * 1023));
  return 1u << 31 | uint32_t(img.fillMethod) << 24 | uint32_t(img.fillOrigin & 7) << 20 |
         uint32_t(img.fillClockwise) << 19 | amount;
}

// Tries the cheapest way first: a plain upright rectangle, then a cached texture for mappings that
// only turn and scale evenly, and at last triangles mapped corner by corner.
void DrawImage(DrawContext& ctx, const engine::Image& img, const engine::Canvas* canvas) {
  const engine::RectTransform* rt = img.Rect();
  if (!rt) return;
  Color tint = ControlLook(img, img.DrawColor());
  if (tint.a <= 0.002f) return;
  const engine::Sprite* sprite = img.sprite.Get();
  Vec2 a, b;
  img.DrawRect(a, b);
  if (b.x - a.x <= 0 || b.y - a.y <= 0) return;
  if (img.type == engine::ImageType::Filled && img.fillMethod != engine::FillMethod::None && img.fillAmount <= 0)
    return;
  RectMapping map(ctx, *rt, canvas);
  ctx.stats.uiGraphics++;
  const bool radial = img.type == engine::ImageType::Filled && img.fillMethod == engine::FillMethod::Radial360;
  Vec2 ta, tb;
  // A partial radial fill is a sector and not a rectangle, so it must go on to the shape paths
  // below.
  if (map.AxisAligned(a, b, ta, tb) && PlainRect(sprite) && !(radial && img.IsPartial())) {
    Vec2 fa = a, fb = b;
    if (FillVariant(img)) img.FilledRect(fa, fb);
    Vec2 p = map.ToTarget(fa), q = map.ToTarget(fb);
    // The corners are crossed because `q` holds the top edge and AddRect takes its top before its
    // bottom.
    ctx.painter.AddRect(p.x, q.y, q.x, p.y, Mul(sprite ? sprite->fill : Color::White(), tint));
    return;
  }
  float degrees = 0, scale = 1;
  if (map.Similar(degrees, scale)) {
    const int w = int(std::lround((b.x - a.x) * scale)), h = int(std::lround((b.y - a.y) * scale));
    if (w > 0 && h > 0 && w <= ShapeCache::kMaxSide && h <= ShapeCache::kMaxSide) {
      // The key holds what changes the shape: sprite identity (0 for none), size in pixels and
      // fill. The generation sits beside the index so that two sprites with the same index but
      // different generations get separate entries. The tint is passed apart from the key.
      ShapeKey key{sprite ? (uint64_t(sprite->Id().index) << 32 | sprite->Id().generation) : 0, w, h, FillVariant(img)};
      ShapeTexture t = ctx.shapes.Get(ctx.renderer, key, tint, [&](Triangles& out) {
        // The shape is built in white so that the tint can be applied at the blit, and composed
        // because it is drawn into the texture without blending.
        out = ImageTriangles(img, sprite, a, b, Color::White(), true);
        // Moves the points from the image's box to texture pixels and turns y over: `b.y` lands on
        // row 0 and `a.y` on row `h`.
        for (auto& v : out) v.p = {(v.p.x - a.x) / (b.x - a.x) * float(w), (b.y - v.p.y) / (b.y - a.y) * float(h)};
      });
      if (t.texture) {
        // A texture that already carries the tint is blitted in white, or the tint would be
        // multiplied in twice.
        Color mod = t.tinted ? Color::White() : tint;
        Vec2 c = map.ToTarget((a + b) * 0.5f);
        SDL_FRect dst{c.x - float(w) * 0.5f, c.y - float(h) * 0.5f, float(w), float(h)};
        if (std::fabs(degrees) < 0.01f) {
          // An upright blit starts on a whole pixel so that the texture's pixels line up with the
          // target's; a turned one could not line up anyway.
          dst.x = std::round(dst.x);
          dst.y = std::round(dst.y);
          ctx.painter.Blit(t.texture, dst, mod);
        } else {
          // Similar measures the turn counter-clockwise, and the blit takes it with the opposite
          // sign.
          ctx.painter.BlitTurned(t.texture, dst, -degrees, mod);
        }
        return;
      }
    }
  }
  // Reached by camera canvases, skewed, mirrored or unevenly scaled mappings, sizes outside the
  // cache's limits, and shapes for which the cache gave no texture. These triangles are blended,
  // so the outline keeps its own colour here.
  Triangles tris = ImageTriangles(img, sprite, a, b, tint, false);
  for (auto& v : tris) v.p = map.ToTarget(v.p);
  ctx.painter.Add(tris);
}

int AlignX(engine::TextAnchor a) { return int(a) % 3; }
int AlignY(engine::TextAnchor a) { return int(a) / 3; }

void DrawText(DrawContext& ctx, const engine::Text& t, const engine::Canvas* canvas) {
  const engine::RectTransform* rt = t.Rect();
  if (!rt || t.text.empty()) return;
  const Color look = ControlLook(t, t.DrawColor());
  if (look.a <= 0.002f) return;
  const Color base = t.DrawColor();
  LabelLayoutInput in;
  // One colour per run, pushed together with `in.runs` so that a run's index fits both lists.
  std::vector<Color> colors;
  for (const engine::TextRun& run : t.Runs()) {
    // A pressed control gives the ratio 0.78 in each channel, so a run with its own colour darkens
    // as much as the rest. A base channel of 0 has no ratio and leaves the run's channel as it is.
    Color c = t.RunColor(run);
    // The control's look applies as a ratio to every run.
    if (base.a > 0)
      c = {c.r * (base.r > 0 ? look.r / base.r : 1), c.g * (base.g > 0 ? look.g / base.g : 1),
           c.b * (base.b > 0 ? look.b / base.b : 1), c.a * look.a / base.a};
    in.runs.push_back({run.text, c, run.bold, run.italic, run.size});
    colors.push_back(c);
  }
  in.fontSize = float(t.fontSize);
  in.size = rt->size;
  in.alignX = AlignX(t.alignment);
  in.alignY = AlignY(t.alignment);
  in.wrap = t.horizontalOverflow == engine::TextOverflow::Wrap;
  in.lineSpacing = t.lineSpacing;
  RectMapping map(ctx, *rt, canvas);
  // The layout is made at the label's real size on the target, and a label shrunk to almost
  // nothing is skipped.
  const float ppu = map.TargetPerUnit();
  if (ppu <= 0.01f) return;
  auto glyphs = ctx.text.Layout(in, ppu);
  const Vec2 origin = rt->LocalMin();
  ctx.text.Draw(
      ctx.renderer, ctx.painter, glyphs, colors, [&](Vec2 p) { return map.ToTarget(origin + p); }, ppu);
  ctx.stats.glyphs += glyphs.size();
  ctx.stats.uiGraphics++;
}

// The caret of a focused input field, after its label's text.
void DrawCaret(DrawContext& ctx, const engine::InputField& f, const engine::Canvas* canvas) {
  if (!f.IsFocused()) return;
  // The caret blinks on real time: shown for the first 0.6 of each second, hidden for the rest.
  if (std::fmod(ctx.engine.GetTime().RealTimeSinceStart(), 1.0) > 0.6) return;
  const engine::Text* label = f.textComponent.Get();
  const engine::RectTransform* rt = label ? label->Rect() : dynamic_cast<engine::RectTransform*>(&f.GetTransform());
  if (!rt) return;
  // Where the caret stands when there is no label or the label has no glyphs; otherwise it goes 2
  // units past the last glyph's right edge.
  float x = rt->LocalMin().x + 4;
  if (label) {
    LabelLayoutInput in;
    in.runs.push_back({label->PlainText(), Color::White()});
    in.fontSize = float(label->fontSize);
    in.size = rt->size;
    in.alignX = AlignX(label->alignment);
    // The text is laid out as one unwrapped line at scale 1, since only its horizontal end is
    // needed, in local units.
    in.wrap = false;
    auto glyphs = ctx.text.Layout(in, 1);
    if (!glyphs.empty()) x = rt->LocalMin().x + glyphs.back().max.x + 2;
  }
  RectMapping map(ctx, *rt, canvas);
  float y0 = rt->LocalMin().y + rt->size.y * 0.15f, y1 = rt->LocalMax().y - rt->size.y * 0.15f;
  Triangles t;
  Color c{0.15f, 0.2f, 0.35f, 1};
  FillContour(
      RectContour({x, y0}, {x + 3, y1}), [&](Vec2) { return c; }, t);
  for (auto& v : t) v.p = map.ToTarget(v.p);
  ctx.painter.Add(t);
}

void DrawDropdownList(DrawContext& ctx, const engine::Dropdown& d) {
  engine::DropdownListRect l;
  if (!d.IsExpanded() || !d.ListRect(l)) return;
  DrawPanel(ctx, l.min, l.max, 10, Color{1, 1, 1, 0.98f}, Color{0.3f, 0.5f, 0.9f, 1}, 3);
  for (size_t i = 0; i < d.options.size(); ++i) {
    // Rows run down from the top edge: with the top at 300 and rows of 40, row 2 starts at 220.
    float top = l.max.y - l.rowHeight * float(i);
    if (int(i) == d.Value())
      DrawPanel(ctx, {l.min.x + 4, top - l.rowHeight + 3}, {l.max.x - 4, top - 3}, 8, Color{0.75f, 0.87f, 1, 1});
    DrawCaption(ctx, d.options[i], {l.min.x + 14, top}, {l.max.x - l.min.x - 28, l.rowHeight},
                std::min(28.0f, l.rowHeight * 0.55f), Color{0.1f, 0.15f, 0.3f, 1}, 0);
  }
}

// Only images and texts are drawn here; any other kind of graphic is passed over.
void DrawGraphic(DrawContext& ctx, const engine::Graphic* g, const engine::Canvas* canvas) {
  if (auto* img = engine::ComponentAs<engine::Image>(g)) DrawImage(ctx, *img, canvas);
  else if (auto* txt = engine::ComponentAs<engine::Text>(g)) DrawText(ctx, *txt, canvas);
}

}  // namespace

// Draws back to front, so the order of the loops is the stacking order: canvas items, free
// graphics, carets, and open drop-down lists over everything else.
void DrawUi(DrawContext& ctx) {
  auto* ui = ctx.engine.GetSystem<engine::UiSystem>();
  if (!ui) return;
  // Canvases are placed before anything reads a rectangle, so that the mappings below use this
  // frame's positions.
  ui->PlaceCanvases();
  // Mini-maps draw their icons right over their own picture.
  std::vector<const engine::MiniMap*> maps;
  for (const engine::MiniMap* m : ctx.engine.FindObjectsOfType<engine::MiniMap>())
    if (m->IsActiveAndEnabled()) maps.push_back(m);
  for (const engine::UiDrawItem& item : ui->DrawList()) {
    DrawGraphic(ctx, item.graphic, item.canvas);
    if (maps.empty()) continue;
    for (const engine::MiniMap* m : maps)
      if (&m->Owner() == &item.graphic->Owner()) DrawMiniMap(ctx, *m, item.canvas, false);
  }
  // UI objects made outside any canvas (effect copies) sit on the screen.
  for (engine::Graphic* g : ui->FreeGraphics()) DrawGraphic(ctx, g, nullptr);
  for (engine::InputField* f : ui->InputFields()) DrawCaret(ctx, *f, engine::Canvas::RootOf(f->Owner()));
  // Lists come last so that an open one covers controls that follow its own in the draw list.
  for (engine::Dropdown* d : ui->Dropdowns()) DrawDropdownList(ctx, *d);
}

}  // namespace sdlfront
