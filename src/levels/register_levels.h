#pragma once

// The 3D levels: gameplay manager, level scripts, HUD, trigger zones and staging.
namespace game {
void RegisterLevels();
}
