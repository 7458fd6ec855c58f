/*
 * Turns the finger's offset from the centre into a stored value and a handle position; WriteAxes
 * only copies that value, so a new position reaches the axes only after Follow has run.
 */
#include "platform/joystick/joystick.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/reflect/builder.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Joystick::Reflect(TypeBuilder<Joystick>& b) {
  b.Field("horizontalAxis", &Joystick::horizontalAxis)
      .Field("verticalAxis", &Joystick::verticalAxis)
      .Field("radius", &Joystick::radius)
      .Field("deadZone", &Joystick::deadZone)
      .Field("handle", &Joystick::handle);
}

float Joystick::ScreenRadius() const {
  if (radius > 0) return radius;
  const Vec2 s = ScreenSize();
  // At least 1, since Follow divides by it and an empty rectangle would give 0.
  return std::max(1.0f, std::min(s.x, s.y) * 0.5f);
}

void Joystick::Follow(Vec2 pointer) {
  const float r = ScreenRadius();
  Vec2 v = (pointer - ScreenCenter()) / r;
  float len = v.Length();
  // With r = 100, an offset of (300, 400) has len 5, so v becomes (0.6, 0.8).
  if (len > 1) v = v / len, len = 1;
  // Only the value is blanked; the handle still follows v.
  value_ = len < deadZone ? Vec2{} : v;
  if (RectTransform* h = handle.Get()) h->SetLocalPosition({v.x * r, v.y * r, h->LocalPosition().z});
}

void Joystick::WriteAxes(Input& input) const {
  input.SetAxis(horizontalAxis, value_.x);
  input.SetAxis(verticalAxis, value_.y);
}

void Joystick::Reset(Input& input) {
  value_ = {};
  input.SetAxis(horizontalAxis, 0);
  input.SetAxis(verticalAxis, 0);
  if (RectTransform* h = handle.Get()) h->SetLocalPosition({0, 0, h->LocalPosition().z});
}

}  // namespace engine
