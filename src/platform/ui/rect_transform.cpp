/*
 * Derives the rectangle from size and pivot as offsets from the object's origin, then takes those
 * points to world space with TransformPoint.
 */
#include "platform/ui/rect_transform.h"

#include "platform/reflect/builder.h"

namespace engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& b) {
  b.Field("size", &RectTransform::size).Field("pivot", &RectTransform::pivot);
}

void RectTransform::WorldCorners(Vec3 out[4]) const {
  // With a width of 100 and pivot.x of 0.25, x runs from -25 to 75.
  float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
  float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
  out[0] = TransformPoint({x0, y0, 0});
  out[1] = TransformPoint({x0, y1, 0});
  out[2] = TransformPoint({x1, y1, 0});
  out[3] = TransformPoint({x1, y0, 0});
}

Bounds RectTransform::WorldBounds() const {
  Vec3 c[4];
  WorldCorners(c);
  // Starts from a real corner so that no unrelated point widens the box.
  Bounds b{c[0], c[0]};
  for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
  return b;
}

Vec3 RectTransform::WorldCenter() const {
  return TransformPoint({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
}

}  // namespace engine
