/*
 * Maps a finger's sideways offset to a steering value and a matching picture angle. Follow stores
 * value_ and turns the picture, WriteAxes sends the same value, and Reset centres both.
 */
#include "platform/joystick/steering_wheel.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/reflect/builder.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void SteeringWheel::Reflect(TypeBuilder<SteeringWheel>& b) {
  b.Field("axis", &SteeringWheel::axis)
      .Field("radius", &SteeringWheel::radius)
      .Field("deadZone", &SteeringWheel::deadZone)
      .Field("maxAngle", &SteeringWheel::maxAngle)
      .Field("wheel", &SteeringWheel::wheel);
}

float SteeringWheel::ScreenRadius() const {
  if (radius > 0) return radius;
  return std::max(1.0f, ScreenSize().x * 0.5f);
}

void SteeringWheel::Follow(Vec2 pointer) {
  // With centre 400 and radius 100, x = 450 gives 0.5, which turns the picture 45 degrees
  // clockwise at maxAngle 90; x = 600 is clamped to 1.
  float v = std::clamp((pointer.x - ScreenCenter().x) / ScreenRadius(), -1.0f, 1.0f);
  value_ = std::fabs(v) < deadZone ? 0 : v;
  Turn();
}

void SteeringWheel::WriteAxes(Input& input) const { input.SetAxis(axis, value_); }

void SteeringWheel::Reset(Input& input) {
  value_ = 0;
  input.SetAxis(axis, 0);
  Turn();
}

// Turning right turns the picture clockwise (a negative angle about z).
void SteeringWheel::Turn() {
  if (RectTransform* w = wheel.Get()) w->SetLocalEulerAngles({0, 0, -value_ * maxAngle});
}

}  // namespace engine
