#pragma once

namespace engine {

// The on-screen joystick, the driving pedals and steering wheel, and the
// systems that keep their axes while they are held.
void RegisterJoystickModule();

}  // namespace engine
