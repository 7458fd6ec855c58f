#pragma once

namespace engine {
// The walking character and the camera that follows it.
void RegisterCharacterModule();
}  // namespace engine
