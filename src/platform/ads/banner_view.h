// A banner at a position on the screen. It shows itself when a load
// succeeds unless Hide was called; Show and Hide change what is visible
// at once and raise no events.
#pragma once
#include <string>

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_object.h"
#include "platform/ads/ad_position.h"
#include "platform/ads/ad_size.h"

namespace engine {

class BannerView : public AdObject {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);

  void Show() { SetHidden(false); }
  void Hide() { SetHidden(true); }
  bool IsVisible() const { return IsLoaded() && !hidden_; }
  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }

  AdEvent<> OnAdLoaded;
  AdEvent<std::string> OnAdFailedToLoad;  // the network's message
  AdEvent<> OnAdOpened;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

 protected:
  void OnLoadFinished(bool ok, const std::string& message) override;
  void OnClicked() override;

 private:
  void SetHidden(bool hidden);
  AdSize size_;
  AdPosition position_;
  bool hidden_ = false;
};

}  // namespace engine
