/*
 * Works out a UI rectangle's edges from size and pivot, widens them to the screen when it bleeds,
 * and maps them to world space for corners, bounds and centre.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/reflect/builder.h"
#include "platform/ui/canvas.h"

namespace engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& b) {
  b.Field("size", &RectTransform::size).Field("pivot", &RectTransform::pivot).Field("bleed", &RectTransform::bleed);
}

std::pair<Vec2, Vec2> RectTransform::Bled() const {
  Vec2 lo{-pivot.x * size.x, -pivot.y * size.y}, hi{(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
  const Canvas* canvas = Canvas::RootOf(Owner());
  if (!canvas) return {lo, hi};
  const Transform& ct = canvas->GetTransform();
  const Vec2 s0 = canvas->ScreenMin(), s1 = canvas->ScreenMax();
  // Takes each screen corner from canvas space through world space into this object's own. All
  // four are needed, because under rotation any of them can be the outermost.
  for (Vec2 corner : {s0, Vec2{s0.x, s1.y}, s1, Vec2{s1.x, s0.y}}) {
    const Vec3 p = InverseTransformPoint(ct.TransformPoint({corner.x, corner.y, 0}));
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi};
}

void RectTransform::WorldCorners(Vec3 out[4]) const {
  const Vec2 lo = LocalMin(), hi = LocalMax();
  const float x0 = lo.x, x1 = hi.x, y0 = lo.y, y1 = hi.y;
  out[0] = TransformPoint({x0, y0, 0});
  out[1] = TransformPoint({x0, y1, 0});
  out[2] = TransformPoint({x1, y1, 0});
  out[3] = TransformPoint({x1, y0, 0});
}

Bounds RectTransform::WorldBounds() const {
  Vec3 c[4];
  WorldCorners(c);
  Bounds b{c[0], c[0]};
  for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
  return b;
}

Vec3 RectTransform::WorldCenter() const {
  // Uses the laid-out size even with bleed, so the centre ignores the screen's edges: size 100 x
  // 40 with pivot (0, 0) gives local (50, 20).
  return TransformPoint({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
}

}  // namespace engine
