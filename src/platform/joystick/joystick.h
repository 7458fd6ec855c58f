// An on-screen joystick that scenes place on an overlay canvas: a press
// inside its rectangle takes hold of it, dragging moves the stick, and the
// offset from the rectangle's centre over `radius` feeds two virtual axes
// ("Horizontal" and "Vertical" unless configured). Releasing it, or hiding
// it, sets both axes back to 0. An optional handle follows the stick.
//
// It is one more axis control (like the pedals and the steering wheel):
// the finger that presses the stick belongs to it until that finger lifts
// and never reaches the UI under it, while other fingers press buttons as
// usual. A second finger on a stick already held is the UI's.
#pragma once
#include <string>

#include "platform/joystick/axis_control.h"

namespace engine {

class RectTransform;

class Joystick : public AxisControl {
  ENGINE_COMPONENT(Joystick, AxisControl)
 public:
  static void Reflect(TypeBuilder<Joystick>& b);

  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float radius = 0;       // screen pixels; 0: half the rectangle's smaller side
  float deadZone = 0.1f;  // fraction of the radius that reads as 0
  Ref<RectTransform> handle;

  // The stick's position, each axis in -1..1.
  Vec2 Value() const { return value_; }
  float ScreenRadius() const;

 protected:
  void Follow(Vec2 pointer) override;
  void WriteAxes(Input& input) const override;
  void Reset(Input& input) override;

 private:
  Vec2 value_;
};

}  // namespace engine
