#pragma once

// The sea: shark, underwater look, swimmers and buoyancy.
namespace game {
void RegisterMarine();
}
