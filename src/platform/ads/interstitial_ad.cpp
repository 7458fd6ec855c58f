/*
 * Turns each step of an interstitial's life into a closure handed to Post, which raises the
 * matching event with Alive() and the event's name; closing ignores the reward flag, as
 * interstitials grant none.
 */
#include "platform/ads/interstitial_ad.h"

namespace engine {

void InterstitialAd::PostLoaded() {
  Post([this] { OnAdLoaded.Invoke(Alive(), "OnAdLoaded"); });
}

void InterstitialAd::PostFailedToLoad(const std::string& message) {
  Post([this, message] { OnAdFailedToLoad.Invoke(Alive(), "OnAdFailedToLoad", message); });
}

void InterstitialAd::PostOpened() {
  Post([this] { OnAdOpened.Invoke(Alive(), "OnAdOpened"); });
}

void InterstitialAd::PostClosed(bool) {
  Post([this] { OnAdClosed.Invoke(Alive(), "OnAdClosed"); });
}

void InterstitialAd::OnClicked() {
  Post([this] { OnAdLeavingApplication.Invoke(Alive(), "OnAdLeavingApplication"); });
}

}  // namespace engine
