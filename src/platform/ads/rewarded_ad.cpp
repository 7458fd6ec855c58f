/*
 * Turns each step of a rewarded ad's life into a closure handed to Post, which raises the matching
 * event, including one for a refused show.
 */
#include "platform/ads/rewarded_ad.h"

#include "platform/ads/ads_sandbox.h"

namespace engine {

void RewardedAd::PostLoaded() {
  Post([this] { OnAdLoaded.Invoke(Alive(), "OnAdLoaded"); });
}

void RewardedAd::PostFailedToLoad(const std::string& message) {
  Post([this, message] { OnAdFailedToLoad.Invoke(Alive(), "OnAdFailedToLoad", message); });
}

void RewardedAd::PostOpened() {
  Post([this] { OnAdOpening.Invoke(Alive(), "OnAdOpening"); });
}

void RewardedAd::PostShowRefused(const std::string& message) {
  Post([this, message] { OnAdFailedToShow.Invoke(Alive(), "OnAdFailedToShow", message); });
}

// The reward comes first, so a closed handler already knows it was earned.
void RewardedAd::PostClosed(bool rewarded) {
  // With no sandbox there is no reward to read, so just the closed event is posted.
  if (rewarded && Sandbox()) {
    // Read here and captured by value, so later changes to the sandbox's reward do not alter this
    // one.
    Reward r = Sandbox()->GrantedReward();
    Post([this, r] { OnUserEarnedReward.Invoke(Alive(), "OnUserEarnedReward", r); });
  }
  Post([this] { OnAdClosed.Invoke(Alive(), "OnAdClosed"); });
}

void RewardedAd::OnClicked() {
  Post([this] { OnAdLeavingApplication.Invoke(Alive(), "OnAdLeavingApplication"); });
}

}  // namespace engine
