/*
 * Applies one flag to each entry in list order; every reference must be set.
 */
#include "scripting/object_manager.h"

void ObjectManager::EnableObjects(const std::vector<engine::Ref<engine::SceneObject>>& list, bool enable) {
  for (const auto& o : list) o->SetActive(enable);
}
