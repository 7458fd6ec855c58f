// A level-building tool: a key swaps each child (as it was at start) of a
// parent for a copy of a template at the same place; pressing it again
// adds another set of copies.
#pragma once
#include <string>
#include <vector>

#include "platform/reflect/builder.h"

class PrefabReplacementScript : public engine::Component {
  ENGINE_COMPONENT(PrefabReplacementScript, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PrefabReplacementScript>& b);
  engine::Ref<engine::SceneObject> prefabToReplace;
  engine::Ref<engine::Transform> parentContainingReplaceableObject;
  std::string keyToChange;
  std::vector<engine::Ref<engine::Transform>> prefabPositions;
  void Start() override;
  void Update() override;
};
