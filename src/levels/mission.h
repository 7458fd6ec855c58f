// A level script under the name some level roots carry; it is the same script.
#pragma once
#include "levels/custom_scene_manager.h"

class Mission : public CustomSceneManager {
  ENGINE_COMPONENT(Mission, CustomSceneManager)
 public:
  static void Reflect(engine::TypeBuilder<Mission>&) {}
};
