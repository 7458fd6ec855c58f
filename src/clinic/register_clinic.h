#pragma once

// The dental clinic's component types.
namespace game {
void RegisterClinic();
}
