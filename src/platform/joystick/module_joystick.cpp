#include "platform/joystick/module_joystick.h"

#include "platform/joystick/joystick.h"
#include "platform/joystick/joystick_system.h"
#include "platform/reflect/builder.h"

namespace engine {

void RegisterJoystickModule() {
  TypeOf<Joystick>();
  SystemRegistry::Get().Add<JoystickSystem>(kOrderInput);
}

}  // namespace engine
