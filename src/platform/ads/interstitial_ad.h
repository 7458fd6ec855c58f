// A full-screen ad between screens. Show does nothing unless it is loaded
// and no other full-screen ad is showing.
#pragma once
#include <string>

#include "platform/ads/ad_event.h"
#include "platform/ads/full_screen_ad.h"

namespace engine {

class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(std::string adUnitId) : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}

  AdEvent<> OnAdLoaded;
  AdEvent<std::string> OnAdFailedToLoad;
  AdEvent<> OnAdOpened;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

 protected:
  void PostLoaded() override;
  void PostFailedToLoad(const std::string& message) override;
  void PostOpened() override;
  void PostShowRefused(const std::string&) override {}
  void PostClosed(bool rewarded) override;
  void OnClicked() override;
};

}  // namespace engine
