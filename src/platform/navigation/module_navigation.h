#pragma once

namespace engine {
// Navigation meshes and the crowd that walks NavMeshAgents on them.
void RegisterNavigationModule();
}  // namespace engine
