#pragma once

namespace engine {
// Registers this module's component types, asset kinds and systems.
void RegisterTweenModule();
}  // namespace engine
