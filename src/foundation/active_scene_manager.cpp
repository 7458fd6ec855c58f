/*
 * Offers itself as the shared instance when it wakes.
 */
#include "foundation/active_scene_manager.h"

#include "foundation/singleton_rules.h"

void ActiveSceneManager::Awake() { singleton::RegisterIfAbsent(instance, this); }
