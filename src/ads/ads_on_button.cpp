/*
 * Gives buttons named handlers that pass ad requests to QuorvelAdsHelperClass. The two that show a
 * banner first hide the others, then load and show their own.
 */
#include "ads/ads_on_button.h"

#include "ads/quorvel_ads_helper_class.h"
#include "platform/core/log.h"

void AdsOnButton::Reflect(engine::TypeBuilder<AdsOnButton>& b) {
  b.Handler("MainMenuAd", &AdsOnButton::MainMenuAd)
      .Handler("LevelSelectionAd", &AdsOnButton::LevelSelectionAd)
      .Handler("TruckSelectionAd", &AdsOnButton::TruckSelectionAd)
      .Handler("HideAllBanners", &AdsOnButton::HideAllBanners)
      .Handler("ShowMediumRect", &AdsOnButton::ShowMediumRect)
      .Handler("ShowSmartBanner", &AdsOnButton::ShowSmartBanner);
}

void AdsOnButton::MainMenuAd() {}
void AdsOnButton::LevelSelectionAd() {}

void AdsOnButton::TruckSelectionAd() {
  engine::Log::Info("Showing Video ad");
  QuorvelAdsHelperClass::ShowVideoAd();
}

// Hides all four kinds without asking which is up, so callers need not keep track.
void AdsOnButton::HideAllBanners() {
  engine::Log::Info("Hiding All Banner");
  QuorvelAdsHelperClass::HideSimpleBanner();
  QuorvelAdsHelperClass::HideSmartBanner();
  QuorvelAdsHelperClass::HideRectangleAd();
  QuorvelAdsHelperClass::HideAdaptiveBanner();
}

void AdsOnButton::ShowMediumRect() {
  engine::Log::Info("Showing Medium Rect Banner");
  // Must come before the load and show, since it hides rectangle ads too.
  HideAllBanners();
  QuorvelAdsHelperClass::LoadRectBanner();
  QuorvelAdsHelperClass::ShowRectBanner();
}

void AdsOnButton::ShowSmartBanner() {
  engine::Log::Info("Showing Smart Banner");
  // Smart banners are among those hidden, so hiding after the show would take the new one down.
  HideAllBanners();
  QuorvelAdsHelperClass::LoadSmartBanner();
  QuorvelAdsHelperClass::ShowSmartBanner();
}
