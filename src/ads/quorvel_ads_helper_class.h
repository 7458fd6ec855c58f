// The game's names for its ad placements (top banner, rectangle, the video
// and "cp" interstitials, the rewarded video), over the ad layer. With no
// ad layer in the loaded scenes every call does nothing.
#pragma once
#include <functional>
#include <string>

#include "platform/ads/ad_position.h"
#include "platform/ads/ad_size.h"

class QuorvelAdsHelperClass {
 public:
  QuorvelAdsHelperClass() = delete;

  static void LoadAllAds();
  static void LoadSmartBanner();
  static void LoadSimpleBanner();
  static void LoadAdpativeBanner();
  static void LoadRectBanner();
  static void LoadRewardedVideo();
  static void LoadBanner(const std::string& bannerAdUnit, engine::AdSize adSize, engine::AdPosition position);
  static void ShowBanner(const std::string& bannerAdUnit);
  static void HideBanner(const std::string& adUnit);
  static void ShowSmartBanner();
  static void ShowSimpleBanner();
  static void ShowAdaptiveBanner();
  static void HideSmartBanner();
  static void HideSimpleBanner();
  static void HideAdaptiveBanner();
  static void ShowRectBanner();
  static void HideRectangleAd();
  static void HideAllBannerAds();
  static void ShowVideoAd();
  static void ShowCpAd();
  static bool IsRewardedAvailable();
  // `action` (if any) runs when a rewarded video whose reward was earned
  // is closed.
  static void ShowRewardedVideo(std::function<void()> action = nullptr);
};
