/*
 * Draws a frame by running the passes in a fixed order over one shared DrawContext, and supplies
 * the small shapes and captions that overlays use. Each Render starts with fresh statistics and a
 * new Painter, which the passes reach through the context. Discs and panels are built in reference
 * pixels and moved to target pixels just before they go to the painter.
 */
#include "sdl/frame_renderer.h"

#include "platform/runtime/engine.h"
#include "sdl/gl_world.h"
#include "sdl/shape_cache.h"
#include "sdl/text_renderer.h"

namespace sdlfront {

using engine::Color;
using engine::Vec2;

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, TextRenderer& text)
    : renderer_(renderer), text_(text), shapes_(std::make_unique<ShapeCache>()) {
  // With `software`, gl_ stays null and DrawBackgroundAndWorld gets a context without a GlWorld.
  const char* forced = SDL_getenv("DOCTOR_RENDER");
  if (!forced || SDL_strcmp(forced, "software") != 0) gl_ = GlWorld::Create(renderer_);
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Render(engine::Engine& e, const Letterbox& box) {
  stats_ = {};
  Painter painter(renderer_);
  DrawContext ctx{e, renderer_, painter, text_, *shapes_, box, stats_, gl_.get()};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the letterbox bars
  SDL_Rect screen{NearestPixel(box.offsetX), NearestPixel(box.offsetY), NearestPixel(1280 * box.scale),
                  NearestPixel(720 * box.scale)};
  SDL_RenderSetClipRect(renderer_, &screen);
  DrawBackgroundAndWorld(ctx);
  DrawIkMarkers(ctx);
  DrawUi(ctx);
  DrawMiniMapsWithoutPicture(ctx);
  DrawJoysticks(ctx);
  DrawAds(ctx, buttons_);
  // Flush while the clip is still set, or triangles held by the painter would spill onto the
  // letterbox bars.
  painter.Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  shapes_->EndFrame();
}

void DrawDisc(DrawContext& ctx, Vec2 c, float r, Color fill) {
  Triangles t;
  FillContour(
      EllipseContour(c, {r, r}), [&](Vec2) { return fill; }, t);
  for (auto& v : t) v.p = ctx.box.ToTarget(v.p);
  ctx.painter.Add(t);
}

void DrawPanel(DrawContext& ctx, Vec2 min, Vec2 max, float radius, Color fill, Color outline, float width) {
  Triangles t;
  auto contour = RoundedRectContour(min, max, radius);
  FillContour(
      contour, [&](Vec2) { return fill; }, t);
  if (outline.a > 0 && width > 0)
    StrokeContour(
        contour, width, [&](Vec2) { return outline; }, t);
  for (auto& v : t) v.p = ctx.box.ToTarget(v.p);
  ctx.painter.Add(t);
}

void DrawCaption(DrawContext& ctx, const std::string& text, Vec2 topLeft, Vec2 size, float fontSize, Color color,
                 int alignX) {
  LabelLayoutInput in;
  in.runs.push_back({text, color});
  in.fontSize = fontSize;
  in.size = size;
  in.alignX = alignX;
  in.alignY = 1;
  auto glyphs = ctx.text.Layout(in, ctx.box.scale);
  // y points up, so the box's origin is its bottom-left corner: a top at 700 with height 40 starts
  // at 660.
  Vec2 origin{topLeft.x, topLeft.y - size.y};
  ctx.text.Draw(
      ctx.renderer, ctx.painter, glyphs, {color}, [&](Vec2 p) { return ctx.box.ToTarget(origin + p); }, ctx.box.scale);
  ctx.stats.glyphs += glyphs.size();
}

}  // namespace sdlfront
