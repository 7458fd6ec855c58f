#pragma once

// Consent screen, the ad layer and the analytics hooks.
namespace game {
void RegisterAds();
}
