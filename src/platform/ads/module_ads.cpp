#include "platform/ads/module_ads.h"

namespace engine {

void RegisterAdsModule() {}

}  // namespace engine
