// Shared behaviour of interstitials and rewarded ads: one showing at a
// time, an ad is used up by showing it, and it may be told to show itself
// as soon as a load under way finishes.
#pragma once
#include <string>

#include "platform/ads/ad_object.h"

namespace engine {

class FullScreenAd : public AdObject {
 public:
  using AdObject::AdObject;

  // Shows the loaded ad; see the subclasses for what happens otherwise.
  void Show();
  void SetShowAfterLoading(bool show) { showAfterLoading_ = show; }
  bool ShowAfterLoading() const { return showAfterLoading_; }
  bool IsShowing() const;

 protected:
  friend class AdsSandbox;
  void OnLoadFinished(bool ok, const std::string& message) override;
  virtual void PostLoaded() = 0;
  virtual void PostFailedToLoad(const std::string& message) = 0;
  virtual void PostOpened() = 0;
  // Showing was refused (not loaded, another ad showing, or the sandbox
  // was told to fail shows).
  virtual void PostShowRefused(const std::string& message) = 0;
  // The player closed the ad; `rewarded` when it ran to its reward.
  virtual void PostClosed(bool rewarded) = 0;

 private:
  bool showAfterLoading_ = false;
};

}  // namespace engine
