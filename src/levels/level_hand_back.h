// Where an examination module hands back to the level being played.
//
// The module roots on the HUD are shared by every level, but only the
// chosen level's root is left in the scene: a module cannot name what
// follows in "its" level, because the other levels' roots are gone. A
// module's fade object carries this component instead; when the module
// switches it on, it closes the module's root, fires the numbered custom
// event of the level script that is being played (the gameplay manager
// records it in ActiveSceneManager), and switches itself off again, so the
// module can hand back once more in a later step.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

class LevelHandBack : public engine::Component {
  ENGINE_COMPONENT(LevelHandBack, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LevelHandBack>& b);

  // Index into the current level script's customEvents.
  int customEvent = 0;
  // Switched off first (the module's root, its panel).
  std::vector<engine::Ref<engine::SceneObject>> closeObjects;

  void OnEnable() override;
  // The same hand-back, for a button.
  void HandBack();
};
