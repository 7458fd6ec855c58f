/*
 * Start records the parent's children, and each key press hides the recorded ones and creates a
 * template copy at the pose of each.
 */
#include "vehicle/prefab_replacement_script.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace engine;

void PrefabReplacementScript::Reflect(TypeBuilder<PrefabReplacementScript>& b) {
  b.Field("prefabToReplace", &PrefabReplacementScript::prefabToReplace)
      .Field("parentContainingReplaceableObject", &PrefabReplacementScript::parentContainingReplaceableObject)
      .Field("keyToChange", &PrefabReplacementScript::keyToChange);
}

void PrefabReplacementScript::Start() {
  prefabPositions.clear();
  Transform& parent = *parentContainingReplaceableObject;
  // Recorded once, so the copies that Update later adds under the same parent are not replaced in
  // their turn.
  for (size_t i = 0; i < parent.ChildCount(); ++i) prefabPositions.emplace_back(parent.GetChild(i));
}

void PrefabReplacementScript::Update() {
  if (!GetEngine().GetInput().GetKeyDown(keyToChange)) return;
  Transform& parent = *parentContainingReplaceableObject;
  for (auto& old : prefabPositions) {
    // An empty reference has no pose to copy, so it gets no replacement.
    if (!old) continue;
    old->Owner().SetActive(false);
    SceneObject* copy = GetEngine().Instantiate(*prefabToReplace, &parent.Owner());
    copy->GetTransform().SetPositionAndRotation(old->Position(), old->Rotation());
  }
}
