/*
 * Walks a chain of placed transforms from first to last and turns each one towards its successor,
 * when the reflected handler is invoked.
 */
#include "vehicle/prefab_container.h"

#include "platform/scene/transform.h"

using namespace engine;

void PrefabContainer::Reflect(TypeBuilder<PrefabContainer>& b) {
  b.Field("lookAtNextPrefab", &PrefabContainer::lookAtNextPrefab)
      .Field("Prefabs", &PrefabContainer::Prefabs)
      .Field("yOffset", &PrefabContainer::yOffset)
      .Field("prefabToInstantiate", &PrefabContainer::prefabToInstantiate)
      .Field("target", &PrefabContainer::target)
      .Handler("UpdateRotation", &PrefabContainer::UpdateRotation);
}

void PrefabContainer::UpdateRotation() {
  if (!lookAtNextPrefab || Prefabs.size() < 2) return;
  for (size_t i = 0; i + 1 < Prefabs.size(); ++i) {
    Transform& a = *Prefabs.at(i);
    Transform& b = *Prefabs.at(i + 1);
    a.LookAt(b.Position());
    // The last object has no successor, so it keeps this copied rotation; the others replace
    // theirs on the next pass.
    b.SetRotation(a.Rotation());
  }
}
