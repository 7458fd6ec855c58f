/*
 * Decides whether a loaded full-screen ad may take the screen, allowing one show per load and one
 * ad at a time.
 */
#include "platform/ads/full_screen_ad.h"

#include "platform/ads/ads_sandbox.h"

namespace engine {

void FullScreenAd::Show() {
  AdsSandbox* s = Sandbox();
  if (!s) return;
  if (!IsLoaded()) return PostShowRefused("the ad is not loaded");
  if (s->ShowingFullScreenAd()) return PostShowRefused("another full-screen ad is showing");
  // Cleared before the failure test, so a show made to fail also uses up the ad, whereas the
  // refusals above leave it loaded.
  loaded_ = false;  // an ad is shown once
  std::string failure = s->ShowFailure();
  if (!failure.empty()) return PostShowRefused(failure);
  s->BeginFullScreen(*this);
  PostOpened();
}

bool FullScreenAd::IsShowing() const {
  auto showing = Sandbox() ? Sandbox()->ShowingFullScreenAd() : std::nullopt;
  return showing && showing->ad == this;
}

void FullScreenAd::OnLoadFinished(bool ok, const std::string& message) {
  if (!ok) return PostFailedToLoad(message);
  PostLoaded();
  if (showAfterLoading_) Show();
}

}  // namespace engine
