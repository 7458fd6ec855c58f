/*
 * Intersects a screen point's ray with a rectangle's plane and expresses the hit in the
 * rectangle's own coordinates.
 */
#include "platform/ui/ui_geometry.h"

#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

bool ScreenToRectLocal(const Canvas& canvas, const RectTransform& rect, Vec2 screen, Vec2& local) {
  Vec3 scale = rect.LossyScale();
  if (std::fabs(scale.x) < 1e-9f || std::fabs(scale.y) < 1e-9f) return false;
  Ray ray = canvas.ScreenRay(screen);
  Vec3 n = rect.Rotation() * Vec3::Forward();
  float denom = Vec3::Dot(ray.direction, n);
  if (std::fabs(denom) < 1e-6f) return false;
  float t = Vec3::Dot(rect.Position() - ray.origin, n) / denom;
  // Only a canvas with a drawing camera has a "behind"; without one, a negative t is still a hit.
  // `local` is written only on success.
  if (canvas.DrawingCamera() && t < 0) return false;
  Vec3 p = rect.InverseTransformPoint(ray.At(t));
  local = {p.x, p.y};
  return true;
}

bool ScreenPointInRect(const Canvas& canvas, const RectTransform& rect, Vec2 screen) {
  Vec2 local;
  return ScreenToRectLocal(canvas, rect, screen, local) && rect.ContainsLocal(local);
}

}  // namespace engine
