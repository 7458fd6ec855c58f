// Placed objects in a chain; UpdateRotation turns each towards the next.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

class PrefabContainer : public engine::Component {
  ENGINE_COMPONENT(PrefabContainer, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PrefabContainer>& b);
  bool lookAtNextPrefab = true;
  std::vector<engine::Ref<engine::Transform>> Prefabs;
  float yOffset = 0;
  engine::Ref<engine::SceneObject> prefabToInstantiate;
  engine::Ref<engine::Transform> target;
  void UpdateRotation();
};
