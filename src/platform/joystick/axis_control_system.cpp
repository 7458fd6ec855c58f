/*
 * Lists enabled controls and has the held ones rewrite their axes in press order. This happens in
 * each input phase and again when a held control lets go.
 */
#include "platform/joystick/axis_control_system.h"

#include <algorithm>

#include "platform/joystick/axis_control.h"
#include "platform/runtime/engine.h"

namespace engine {

void AxisControlSystem::KeepAll() {
  std::vector<AxisControl*> held;
  for (AxisControl* c : All())
    if (c->IsHeld()) held.push_back(c);
  // Pedals pressed as 4 and 7 on one axis write in that order, so 7 wins.
  std::stable_sort(held.begin(), held.end(),
                   [](const AxisControl* a, const AxisControl* b) { return a->PressOrder() < b->PressOrder(); });
  for (AxisControl* c : held) engine_.Guard(c, "KeepAxes", [&] { c->KeepAxes(engine_.GetInput()); });
}

void AxisControlSystem::Add(AxisControl& c) {
  // Removing first keeps a control listed once; Remove also drops empty Refs.
  Remove(c);
  controls_.emplace_back(&c);
}

void AxisControlSystem::Remove(AxisControl& c) {
  std::erase_if(controls_, [&](const Ref<AxisControl>& r) { return !r || r.Get() == &c; });
}

std::vector<AxisControl*> AxisControlSystem::All() const {
  std::vector<AxisControl*> out;
  for (const auto& r : controls_)
    if (AxisControl* c = r.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
  return out;
}

}  // namespace engine
