// The steering wheel of the on-screen driving controls: a finger that holds
// it and slides left or right turns it, and its axis ("Horizontal" unless
// configured) reads the finger's sideways offset from the wheel's centre
// over `radius`, in -1..1 (so a small hand need not draw a circle). The
// wheel's picture (`wheel`) turns with it, up to `maxAngle` degrees each
// way; letting go springs it back to the middle and the axis to 0.
#pragma once
#include <string>

#include "platform/joystick/axis_control.h"

namespace engine {

class RectTransform;

class SteeringWheel : public AxisControl {
  ENGINE_COMPONENT(SteeringWheel, AxisControl)
 public:
  static void Reflect(TypeBuilder<SteeringWheel>& b);

  std::string axis = "Horizontal";
  float radius = 0;        // screen pixels for full lock; 0: half the rectangle's width
  float deadZone = 0.08f;  // fraction of the radius that reads as 0
  float maxAngle = 90;     // degrees the picture turns at full lock
  Ref<RectTransform> wheel;

  // The steering, -1 (full left) .. 1 (full right).
  float Value() const { return value_; }
  float ScreenRadius() const;

 protected:
  void Follow(Vec2 pointer) override;
  void WriteAxes(Input& input) const override;
  void Reset(Input& input) override;

 private:
  void Turn();
  float value_ = 0;
};

}  // namespace engine
