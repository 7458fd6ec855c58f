// Knows the enabled joysticks. In the input phase, before the UI dispatches
// the frame's pointer events (which move the sticks), a held stick puts its
// axes back over whatever the keys set, so the axes are the stick's for the
// frame's per-frame calls.
#pragma once
#include <vector>

#include "platform/core/object.h"
#include "platform/core/system.h"

namespace engine {

class Engine;
class Joystick;

class JoystickSystem : public System {
 public:
  explicit JoystickSystem(Engine& e) : engine_(e) {}
  void OnInput() override;
  void Add(Joystick& j);
  void Remove(Joystick& j);
  // Enabled joysticks, in the order they were enabled.
  std::vector<Joystick*> All() const;

 private:
  Engine& engine_;
  std::vector<Ref<Joystick>> joysticks_;
};

}  // namespace engine
