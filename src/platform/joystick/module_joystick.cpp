/*
 * Hands the control types to reflection and adds their shared system to the input phase; a
 * repeated call adds no second system.
 */
#include "platform/joystick/module_joystick.h"

#include "platform/joystick/axis_control_system.h"
#include "platform/joystick/joystick.h"
#include "platform/joystick/pedal.h"
#include "platform/joystick/steering_wheel.h"
#include "platform/reflect/builder.h"

namespace engine {

void RegisterJoystickModule() {
  TypeOf<Joystick>();
  TypeOf<AxisControl>();
  TypeOf<Pedal>();
  TypeOf<SteeringWheel>();
  SystemRegistry::Get().Add<AxisControlSystem>(kOrderInput);
}

}  // namespace engine
