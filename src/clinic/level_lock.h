// Removes the lock overlays of the level buttons the player has unlocked.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

class LevelLock : public engine::Component {
  ENGINE_COMPONENT(LevelLock, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LevelLock>& b);

  std::vector<engine::Ref<engine::SceneObject>> Locked;  // in level order

  void Start() override;
};
