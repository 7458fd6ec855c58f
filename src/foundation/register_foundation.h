#pragma once

// Singletons and the player's record in the settings store.
namespace game {
void RegisterFoundation();
}
