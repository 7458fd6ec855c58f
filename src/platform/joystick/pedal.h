// A pedal of the on-screen driving controls: while a finger holds it, its
// axis ("Vertical" unless configured) reads `value` (1 for the forward
// pedal, -1 for reverse); letting go sets the axis to 0. Two pedals on the
// same axis: the one pressed last drives, and letting it go hands the axis
// back to the other if it is still held.
#pragma once
#include <string>

#include "platform/joystick/axis_control.h"

namespace engine {

class Pedal : public AxisControl {
  ENGINE_COMPONENT(Pedal, AxisControl)
 public:
  static void Reflect(TypeBuilder<Pedal>& b);

  Pedal() { pressedScale = 0.92f; }

  std::string axis = "Vertical";
  float value = 1;  // the axis while held, -1..1

 protected:
  void Follow(Vec2) override {}
  void WriteAxes(Input& input) const override;
  void Reset(Input& input) override;
};

}  // namespace engine
