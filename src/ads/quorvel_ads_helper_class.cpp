/*
 * Turns the game's placements into AdsPlugin calls, filling in the identifiers, sizes and
 * positions. It keeps no state of its own: each call looks the plugin up again and reads the
 * identifiers from MediationSettings. Loading or showing a top banner first hides the others, so
 * that one is visible at a time; the rectangle calls hide nothing else.
 */
#include "ads/quorvel_ads_helper_class.h"

#include "ads/ads_plugin.h"
#include "ads/mediation_settings.h"

namespace {

// Runs `f` before returning, which is why the lambdas below may capture their arguments by
// reference.
template <class F>
void Plugin(F&& f) {
  if (AdsPlugin* p = AdsPlugin::Instance()) f(*p);
}

}  // namespace

using M = MediationSettings;

// Called at the end of AdsPlugin::initiliazePlugin, once the consent is stored. Identifiers that
// already have a banner, or a loaded or loading ad, are not requested again.
void QuorvelAdsHelperClass::LoadAllAds() {
  Plugin([](AdsPlugin& p) {
    p.LoadInterstitialAd(M::cpInterstial);
    p.LoadInterstitialAd(M::videoInterstial);
  });
  LoadSmartBanner();
  LoadRectBanner();
  LoadRewardedVideo();
}

void QuorvelAdsHelperClass::LoadSmartBanner() {
  HideAllBannerAds();
  LoadBanner(M::smartBannerAdUnitId, engine::AdSize::SmartBanner(), engine::AdPosition::Top);
}

void QuorvelAdsHelperClass::LoadSimpleBanner() {
  HideAllBannerAds();
  LoadBanner(M::simpleBannerAdUnitId, engine::AdSize::Banner(), engine::AdPosition::Top);
}

void QuorvelAdsHelperClass::LoadAdpativeBanner() {
  HideAllBannerAds();
  // Goes to the plugin directly instead of through LoadBanner, because the plugin works out the
  // adaptive size itself.
  Plugin([](AdsPlugin& p) { p.LoadAdaptiveBanner(M::adaptiveBannerAdUnit, M::adaptiveBannerAdPosition); });
}

void QuorvelAdsHelperClass::LoadRectBanner() {
  Plugin([](AdsPlugin& p) { p.requestRectangleAd(engine::AdPosition::BottomRight); });
}

void QuorvelAdsHelperClass::LoadRewardedVideo() {
  Plugin([](AdsPlugin& p) { p.LoadRewardedAd(M::rewardedAdUnitId); });
}

void QuorvelAdsHelperClass::LoadBanner(const std::string& bannerAdUnit, engine::AdSize adSize,
                                       engine::AdPosition position) {
  HideAllBannerAds();
  Plugin([&](AdsPlugin& p) { p.loadBannerAd(bannerAdUnit, adSize, position); });
}

void QuorvelAdsHelperClass::ShowBanner(const std::string& bannerAdUnit) {
  // ShowBanner hides the others itself, so a direct caller with its own identifier gets the same
  // one-at-a-time rule.
  HideAllBannerAds();
  Plugin([&](AdsPlugin& p) { p.ShowBanner(bannerAdUnit); });
}

void QuorvelAdsHelperClass::HideBanner(const std::string& adUnit) {
  Plugin([&](AdsPlugin& p) { p.HideBanner(adUnit); });
}

void QuorvelAdsHelperClass::ShowSmartBanner() {
  HideAllBannerAds();
  ShowBanner(M::smartBannerAdUnitId);
}
void QuorvelAdsHelperClass::ShowSimpleBanner() {
  HideAllBannerAds();
  ShowBanner(M::simpleBannerAdUnitId);
}
void QuorvelAdsHelperClass::ShowAdaptiveBanner() {
  HideAllBannerAds();
  ShowBanner(M::adaptiveBannerAdUnit);
}
void QuorvelAdsHelperClass::HideSmartBanner() { HideBanner(M::smartBannerAdUnitId); }
void QuorvelAdsHelperClass::HideSimpleBanner() { HideBanner(M::simpleBannerAdUnitId); }
void QuorvelAdsHelperClass::HideAdaptiveBanner() { HideBanner(M::adaptiveBannerAdUnit); }

void QuorvelAdsHelperClass::ShowRectBanner() {
  Plugin([](AdsPlugin& p) { p.showRectangleAd(); });
}
void QuorvelAdsHelperClass::HideRectangleAd() {
  Plugin([](AdsPlugin& p) { p.hideRectangleAd(); });
}

// Covers the four identifiers in MediationSettings; a banner loaded through LoadBanner under any
// other identifier stays visible. Hiding one that was never loaded changes nothing.
void QuorvelAdsHelperClass::HideAllBannerAds() {
  HideRectangleAd();
  HideAdaptiveBanner();
  HideSimpleBanner();
  HideSmartBanner();
}

void QuorvelAdsHelperClass::ShowVideoAd() {
  // False means that an ad still loading is not to appear by itself later, when the player has
  // moved on.
  Plugin([](AdsPlugin& p) { p.showInterstitialAd(M::videoInterstial, false); });
}
void QuorvelAdsHelperClass::ShowCpAd() {
  Plugin([](AdsPlugin& p) { p.showInterstitialAd(M::cpInterstial, false); });
}

bool QuorvelAdsHelperClass::IsRewardedAvailable() {
  AdsPlugin* p = AdsPlugin::Instance();
  // Without a plugin the answer is false, the same as for a video that is not loaded.
  return p && p->IsRewardedAdAvailable(M::rewardedAdUnitId);
}

void QuorvelAdsHelperClass::ShowRewardedVideo(std::function<void()> action) {
  Plugin([&](AdsPlugin& p) {
    // Added before the show call, so that the action is in the list when the close handler copies
    // it.
    if (action) p.onCompleteRewardedVideo.push_back(std::move(action));
    p.ShowRewardedVideo(M::rewardedAdUnitId);
  });
}
