#pragma once

// Splash, main menu, level and appearance selection, and the sound manager.
namespace game {
void RegisterMenus();
}
