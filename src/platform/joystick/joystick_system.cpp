/*
 * Lists the enabled joysticks and lets each held one rewrite its axes in the input phase. Where
 * two held sticks share an axis, the one enabled last wins, since All keeps that order.
 */
#include "platform/joystick/joystick_system.h"

#include <algorithm>

#include "platform/joystick/joystick.h"
#include "platform/runtime/engine.h"

namespace engine {

void JoystickSystem::OnInput() {
  for (Joystick* j : All()) engine_.Guard(j, "KeepAxes", [&] { j->KeepAxes(engine_.GetInput()); });
}

void JoystickSystem::Add(Joystick& j) {
  // Prevents a second entry when a stick is added again.
  Remove(j);
  joysticks_.emplace_back(&j);
}

void JoystickSystem::Remove(Joystick& j) {
  std::erase_if(joysticks_, [&](const Ref<Joystick>& r) { return !r || r.Get() == &j; });
}

std::vector<Joystick*> JoystickSystem::All() const {
  std::vector<Joystick*> out;
  for (const auto& r : joysticks_)
    if (Joystick* j = r.Get(); j && j->IsActiveAndEnabled()) out.push_back(j);
  return out;
}

}  // namespace engine
