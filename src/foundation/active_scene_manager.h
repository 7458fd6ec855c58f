// Holds the level script of the 3D level being played, for whoever needs
// it later. One per "Gameplay" scene; registers if absent.
#pragma once
#include "platform/reflect/builder.h"

class ActiveSceneManager : public engine::Component {
  ENGINE_COMPONENT(ActiveSceneManager, engine::Component)
 public:
  static inline engine::Ref<ActiveSceneManager> instance;

  // The level script (set by the gameplay manager when it sets the level
  // up). A component reference, so this folder need not know the levels'.
  engine::Ref<engine::Component> currentScene;

  void Awake() override;
};
