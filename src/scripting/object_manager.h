// Switches a list of objects on or off in one go.
#pragma once
#include <vector>

#include "platform/scene/scene_object.h"

namespace ObjectManager {
void EnableObjects(const std::vector<engine::Ref<engine::SceneObject>>& list, bool enable);
}
