#pragma once

// The robot vehicle, parking, the mini-map and world helpers.
namespace game {
void RegisterVehicle();
}
