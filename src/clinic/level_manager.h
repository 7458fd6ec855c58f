// Shows one level object of the treatment scene and hides the others.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

class LevelManager : public engine::Component {
  ENGINE_COMPONENT(LevelManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LevelManager>& b);

  std::vector<engine::Ref<engine::SceneObject>> levels;
  // One-based number of the level to show; nothing else assigns it, so the
  // first level object is the one shown.
  static int LevelIndex;

  void Start() override;
};
