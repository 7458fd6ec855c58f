#pragma once

namespace engine {
// Transform, the scene-object handlers (SetActive) and the base types.
void RegisterCoreModule();
}  // namespace engine
