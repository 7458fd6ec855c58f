/*
 * Passes the start-up calls to the current sandbox; with none, both do nothing and `onComplete` is
 * not called.
 */
#include "platform/ads/mobile_ads.h"

#include "platform/ads/ads_sandbox.h"

namespace engine {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  if (AdsSandbox* s = AdsSandbox::Current()) s->Initialize(std::move(onComplete));
}

void MobileAds::SetAppPauseOnBackground(bool pause) {
  if (AdsSandbox* s = AdsSandbox::Current()) s->SetAppPauseOnBackground(pause);
}

}  // namespace engine
