/*
 * Keeps a banner's hidden flag and turns load results and taps into posted events, so handlers run
 * from the sandbox's hook.
 */
#include "platform/ads/banner_view.h"

#include "platform/ads/ads_sandbox.h"

namespace engine {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : AdObject(AdFormat::Banner, std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::SetHidden(bool hidden) {
  if (hidden_ == hidden) return;
  hidden_ = hidden;
  if (AdsSandbox* s = Sandbox()) s->BannersChanged();
}

void BannerView::OnLoadFinished(bool ok, const std::string& message) {
  // Capturing this relies on undelivered events being dropped with the ad.
  if (ok) Post([this] { OnAdLoaded.Invoke(Alive(), "OnAdLoaded"); });
  else Post([this, message] { OnAdFailedToLoad.Invoke(Alive(), "OnAdFailedToLoad", message); });
}

// Opening the ad's page leaves the app; coming back closes it.
void BannerView::OnClicked() {
  // Separate posts keep the order and let a handler that destroys the banner cancel the rest.
  Post([this] { OnAdOpened.Invoke(Alive(), "OnAdOpened"); });
  Post([this] { OnAdLeavingApplication.Invoke(Alive(), "OnAdLeavingApplication"); });
  Post([this] { OnAdClosed.Invoke(Alive(), "OnAdClosed"); });
}

}  // namespace engine
