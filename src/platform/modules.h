// Registers the engine's own component types, asset kinds and systems.
// Safe to call more than once.
#pragma once

namespace engine {
void RegisterPlatformModules();
}
