#pragma once

namespace engine {

// The on-screen joystick component and its system.
void RegisterJoystickModule();

}  // namespace engine
