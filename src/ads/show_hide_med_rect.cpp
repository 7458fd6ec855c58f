/*
 * Switches banners as the panel opens and closes. OnEnable must hide the others first, because
 * ShowRectBanner does not.
 */
#include "ads/show_hide_med_rect.h"

#include "ads/quorvel_ads_helper_class.h"

void ShowHideMedRect::OnEnable() {
  QuorvelAdsHelperClass::HideAllBannerAds();
  QuorvelAdsHelperClass::ShowRectBanner();
}

void ShowHideMedRect::OnDisable() {
  QuorvelAdsHelperClass::HideAllBannerAds();
  QuorvelAdsHelperClass::ShowSmartBanner();
}
