/*
 * Maps the game's ad placements to calls on QuorvelAdsHelperClass. The GP end placement shows the
 * video interstitial, while four placements have empty bodies and show nothing. The operations are
 * static and do not use the registered instance.
 */
#include "ads/custom_ads_manager.h"

#include "ads/quorvel_ads_helper_class.h"
#include "foundation/singleton_rules.h"

void CustomAdsManager::Awake() { singleton::KeepFirstDestroyComponentPersist(instance, this); }

void CustomAdsManager::ShowBannerAd() { QuorvelAdsHelperClass::ShowSmartBanner(); }
void CustomAdsManager::ShowMainMenuAd() {}
void CustomAdsManager::ShowTruckSelectionAd() {}
void CustomAdsManager::ShowLevelSelectionAd() {}
void CustomAdsManager::ShowGPStartAdd() {}
void CustomAdsManager::ShowGPEndAd() { QuorvelAdsHelperClass::ShowVideoAd(); }
bool CustomAdsManager::isRewardedVideoLoaded() { return QuorvelAdsHelperClass::IsRewardedAvailable(); }
void CustomAdsManager::ShowRewardedVideo() { QuorvelAdsHelperClass::ShowRewardedVideo(); }
