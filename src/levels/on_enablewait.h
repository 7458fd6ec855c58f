// Switches two lists of objects on and off three seconds of game time after
// each enabling.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

class OnEnablewait : public engine::Component {
  ENGINE_COMPONENT(OnEnablewait, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<OnEnablewait>& b);
  std::vector<engine::Ref<engine::SceneObject>> On;
  std::vector<engine::Ref<engine::SceneObject>> Off;
  void OnEnable() override;

 private:
  engine::Sequence SwitchLater();
};
