// A full-screen video that grants a reward when watched to the end. Show
// on an ad that is not loaded, or while another full-screen ad shows,
// raises OnAdFailedToShow.
#pragma once
#include <string>

#include "platform/ads/ad_event.h"
#include "platform/ads/full_screen_ad.h"

namespace engine {

struct Reward {
  std::string type = "Reward";
  double amount = 1;
};

class RewardedAd : public FullScreenAd {
 public:
  explicit RewardedAd(std::string adUnitId) : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId)) {}

  AdEvent<> OnAdLoaded;
  AdEvent<std::string> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<std::string> OnAdFailedToShow;
  AdEvent<Reward> OnUserEarnedReward;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

 protected:
  void PostLoaded() override;
  void PostFailedToLoad(const std::string& message) override;
  void PostOpened() override;
  void PostShowRefused(const std::string& message) override;
  void PostClosed(bool rewarded) override;
  void OnClicked() override;
};

}  // namespace engine
