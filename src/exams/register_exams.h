#pragma once

// The examination modules and the switcher that opens them on the HUD.
namespace game {
void RegisterExams();
}
