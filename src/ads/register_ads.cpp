/*
 * Names each ad component type to the engine's reflection through TypeOf, then connects the ad
 * layer to the placement helper.
 */
#include "ads/register_ads.h"

#include "ads/ad_network_stand_in.h"
#include "ads/ad_pacing_stand_in.h"
#include "ads/ads_on_button.h"
#include "ads/ads_plugin.h"
#include "ads/custom_ads_manager.h"
#include "ads/demo_ads_caller.h"
#include "ads/quorvel_ads_helper_class.h"
#include "ads/show_hide_med_rect.h"
#include "ads/startup_progress.h"
#include "ads/user_consent_manager.h"
#include "platform/reflect/builder.h"

namespace game {

void RegisterAds() {
  using engine::TypeOf;
  TypeOf<AdsPlugin>();
  TypeOf<CustomAdsManager>();
  TypeOf<AdsOnButton>();
  TypeOf<ShowHideMedRect>();
  TypeOf<DemoAdsCaller>();
  TypeOf<AdNetworkStandIn>();
  TypeOf<UserConsentManager>();
  TypeOf<StartupProgress>();
  TypeOf<AdPacingStandIn>();
  // The ad layer gets the helper's load routine as a function pointer; LoadAllAds is static, so no
  // instance has to exist.
  AdsPlugin::loadAllAds = &QuorvelAdsHelperClass::LoadAllAds;
}

}  // namespace game
