// Knows the enabled axis controls (sticks, pedals, steering wheels). In the input
// phase, before the UI dispatches the frame's pointer events, every held
// control writes its axes back over whatever the keys set.
#pragma once
#include <vector>

#include "platform/core/object.h"
#include "platform/core/system.h"

namespace engine {

class Engine;
class AxisControl;

class AxisControlSystem : public System {
 public:
  explicit AxisControlSystem(Engine& e) : engine_(e) {}
  void OnInput() override { KeepAll(); }
  void Add(AxisControl& c);
  void Remove(AxisControl& c);
  // Every held control writes its axes, the one pressed last last (so it
  // wins where two share an axis).
  void KeepAll();
  // Enabled controls, in the order they were enabled.
  std::vector<AxisControl*> All() const;

 private:
  Engine& engine_;
  std::vector<Ref<AxisControl>> controls_;
};

}  // namespace engine
