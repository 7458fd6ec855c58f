/*
 * Adds the ads sandbox to the system registry under kOrderAds.
 */
#include "platform/ads/module_ads.h"

#include "platform/ads/ads_sandbox.h"

namespace engine {

void RegisterAdsModule() { SystemRegistry::Get().Add<AdsSandbox>(kOrderAds); }

}  // namespace engine
