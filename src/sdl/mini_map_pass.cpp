// The mini-map on the HUD: a round map in its rectangle with an icon for
// every visible mini-map item, centred on the map's target and turned with
// it (a map that turns marks north on its rim). An item whose icon is "area" is drawn as the ground it covers (its
// object's world scale in x and z: a road slab shows as the road), under
// the icons and cut at the rim. Drawn in canvas order right after the map's own picture (so panels
// opened later cover it); a map without a picture gets a plain disc, drawn
// after the canvases. The same triangles go through SDL's renderer on the
// OpenGL path and in software.
#include <algorithm>
#include <cmath>

#include "platform/packages/mini_map.h"
#include "platform/packages/mini_map_item.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "sdl/frame_renderer.h"
#include "sdl/ui_mapping.h"

namespace sdlfront {

using engine::Color;
using engine::Vec2;

namespace {

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// An item's alpha: its colour's, times the canvas group on its object (the
// mini-map glue shows an icon by raising that group's alpha).
float ItemAlpha(const engine::MiniMapItem& item) {
  float a = item.iconColor.a;
  if (const auto* g = item.Owner().GetComponent<engine::CanvasGroup>()) a *= std::clamp(float(g->alpha), 0.0f, 1.0f);
  return a;
}

void Icon(Triangles& out, const std::string& kind, Vec2 p, Vec2 dir, float size, Color color) {
  const Color rim{1, 1, 1, color.a};
  auto fill = [&](const std::vector<Vec2>& contour, Color c) {
    FillContour(
        contour, [&](Vec2) { return c; }, out);
  };
  if (kind == "arrow") {
    // Points where the item's object faces.
    const Vec2 side{dir.y, -dir.x};
    const float s = size * 0.5f;
    std::vector<Vec2> outer = {p + dir * (s * 1.25f), p - dir * (s * 0.85f) - side * (s * 1.0f), p - dir * (s * 0.4f),
                               p - dir * (s * 0.85f) + side * (s * 1.0f)};
    std::vector<Vec2> inner = {p + dir * (s * 0.85f), p - dir * (s * 0.6f) - side * (s * 0.7f), p - dir * (s * 0.25f),
                               p - dir * (s * 0.6f) + side * (s * 0.7f)};
    fill(outer, rim);
    fill(inner, color);
    return;
  }
  const Vec2 h{size * 0.5f, size * 0.5f};
  if (kind == "square" || kind == "spot") {
    fill(RoundedRectContour(p - h - Vec2{2, 2}, p + h + Vec2{2, 2}, size * 0.25f), rim);
    fill(RoundedRectContour(p - h, p + h, size * 0.2f), color);
    if (kind == "spot") fill(RoundedRectContour(p - h * 0.45f, p + h * 0.45f, size * 0.08f), rim);
    return;
  }
  fill(EllipseContour(p, h + Vec2{2, 2}), rim);
  fill(EllipseContour(p, h), color);
}

// Keeps what lies inside the disc (a polygon of 32 sides round it).
Triangles ClipToDisc(Triangles tris, Vec2 c, float r) {
  constexpr int kSides = 32;
  for (int i = 0; i < kSides && !tris.empty(); ++i) {
    const float a = float(i) * 2 * engine::kPi / kSides;
    const Vec2 n{std::cos(a), std::sin(a)};
    tris = ClipHalfPlane(tris, n * -1.0f, -(r + n.x * c.x + n.y * c.y));
  }
  return tris;
}

void Area(Triangles& out, const engine::MiniMap& map, const engine::Transform& t, Vec2 center, float radius,
          Color color) {
  const engine::Vec3 s = t.LossyScale(), p = t.Position();
  const engine::Vec3 x = t.Right() * (s.x * 0.5f), z = t.Forward() * (s.z * 0.5f);
  std::vector<Vec2> corners;
  for (engine::Vec3 w : {p - x - z, p + x - z, p + x + z, p - x + z}) corners.push_back(center + map.ToMap(w) * radius);
  if (SignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
  Triangles tris;
  FillContour(
      corners, [&](Vec2) { return color; }, tris);
  tris = ClipToDisc(std::move(tris), center, radius * 0.95f);
  out.insert(out.end(), tris.begin(), tris.end());
}

}  // namespace

void DrawMiniMap(DrawContext& ctx, const engine::MiniMap& map, const engine::Canvas* canvas, bool background) {
  const auto* rt = dynamic_cast<const engine::RectTransform*>(&map.GetTransform());
  if (!rt) return;
  const Vec2 lo = rt->LocalMin(), hi = rt->LocalMax();
  const Vec2 center = (lo + hi) * 0.5f;
  const float radius = std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f;
  if (radius <= 1) return;
  float alpha = 1;
  for (const engine::SceneObject* o = &map.Owner(); o; o = o->Parent())
    if (const auto* g = o->GetComponent<engine::CanvasGroup>()) alpha *= std::clamp(float(g->alpha), 0.0f, 1.0f);
  if (alpha <= 0.002f) return;
  Triangles tris;
  if (background)
    FillContour(
        EllipseContour(center, {radius, radius}),
        [&](Vec2) {
          return Color{0.85f, 0.94f, 1, 0.85f * alpha};
        },
        tris);
  // Icons stay inside the rim; one beyond it waits at the edge, so the way
  // to a far spot still shows.
  const float rim = radius * 0.86f;
  const engine::SceneObject* target = map.GetTarget();
  std::vector<engine::MiniMapItem*> items = engine::MiniMapItem::AllVisible(ctx.engine);
  // Ground first, the target's own icon last, on top.
  auto rank = [&](const engine::MiniMapItem* i) {
    if (i->icon == "area") return 0;
    const engine::Transform* t = i->target.Get();
    const engine::SceneObject& o = t ? t->Owner() : i->Owner();
    return &o != target && o.Parent() != target ? 1 : 2;
  };
  std::stable_sort(items.begin(), items.end(),
                   [&](const engine::MiniMapItem* a, const engine::MiniMapItem* b) { return rank(a) < rank(b); });
  for (const engine::MiniMapItem* item : items) {
    const float a = ItemAlpha(*item) * alpha;
    if (a <= 0.002f) continue;
    const engine::Transform* t = item->target.Get();
    const engine::Transform& where = t ? *t : item->GetTransform();
    if (item->icon == "area") {
      Area(tris, map, where, center, radius, WithAlpha(item->iconColor, a));
      continue;
    }
    Vec2 p = map.ToMap(where.Position()) * radius;
    const float size = std::clamp(item->iconSize, 4.0f, radius);
    const float room = std::max(0.0f, rim - size * 0.5f);
    if (p.Length() > room) p = p * (room / p.Length());
    Vec2 dir = map.HeadingOnMap(where.EulerAngles().y);
    Icon(tris, item->icon, center + p, dir, size, WithAlpha(item->iconColor, a));
  }
  // A map that turns shows where north is: a small red mark on the rim.
  if (map.rotateWithTarget && target) {
    const Vec2 north = map.HeadingOnMap(0), side{north.y, -north.x};
    const Vec2 tip = center + north * (radius * 0.98f), base = center + north * (radius * 0.8f);
    const float w = radius * 0.09f;
    FillContour(
        std::vector<Vec2>{base - side * w, base + side * w, tip},
        [&](Vec2) {
          return Color{0.9f, 0.2f, 0.2f, alpha};
        },
        tris);
  }
  if (tris.empty()) return;
  RectMapping mapping(ctx, *rt, canvas);
  for (auto& v : tris) v.p = mapping.ToTarget(v.p);
  ctx.painter.Add(tris);
  ctx.stats.uiGraphics++;
}

void DrawMiniMapsWithoutPicture(DrawContext& ctx) {
  for (engine::MiniMap* m : engine::MiniMap::AllEnabled(ctx.engine))
    if (!m->Owner().GetComponent<engine::Graphic>()) DrawMiniMap(ctx, *m, engine::Canvas::RootOf(m->Owner()), true);
}

}  // namespace sdlfront
