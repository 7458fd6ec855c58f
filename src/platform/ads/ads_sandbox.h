// The stand-in for the ad networks: it finishes loads a number of frames
// after they were asked for (or fails them when told to), keeps what is on
// screen, and delivers every ad event on the main thread from its frame
// hook (the input phase). Tests and the front end read it: which banners
// are visible where, which full-screen ad is showing, what was requested
// with which extras. While a full-screen ad shows, presses are the ad's:
// every front end (the window, and headless scripts) hands a press to
// TakePress first, and a press on the close button closes the ad.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_object.h"
#include "platform/ads/ad_position.h"
#include "platform/ads/ad_request.h"
#include "platform/ads/ad_size.h"
#include "platform/ads/mediation_adapter.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/rewarded_ad.h"
#include "platform/core/math.h"
#include "platform/core/system.h"

namespace engine {

class BannerView;
class Engine;
class FullScreenAd;

struct AdRequestRecord {
  AdFormat format;
  std::string adUnitId;
  AdRequest request;
  uint64_t frame;
};

struct BannerState {
  const BannerView* banner;
  std::string adUnitId;
  AdSize size;
  AdPosition position;
  Vec2 origin;  // bottom-left corner, reference pixels, y up
  Vec2 extent;  // width, height
  bool loaded;
  bool visible;
};

struct ShowingAd {
  const FullScreenAd* ad;
  std::string adUnitId;
  AdFormat format;
};

class AdsSandbox : public System {
 public:
  static constexpr int kDefaultLoadFrames = 30;

  explicit AdsSandbox(Engine& e);
  ~AdsSandbox() override;
  // The sandbox of the running engine, or null.
  static AdsSandbox* Current();

  void OnInput() override;

  // How loads and shows turn out; each applies to loads and shows asked
  // for from then on.
  void SetLoadFrames(int frames) { loadFrames_ = frames < 0 ? 0 : frames; }
  int LoadFrames() const { return loadFrames_; }
  // Loads fail with the message ("No fill" when empty).
  void FailAllLoads(std::string message);
  void FailLoads(const std::string& adUnitId, std::string message);
  void ClearFailures();
  void FailShows(std::string message) { showFailure_ = std::move(message); }  // "" to stop
  const std::string& ShowFailure() const { return showFailure_; }
  void SetReward(Reward r) { reward_ = std::move(r); }
  const Reward& GrantedReward() const { return reward_; }

  // What is on screen and what was asked for.
  std::vector<BannerState> Banners() const;  // live banners, in creation order
  std::vector<BannerState> VisibleBanners() const;
  std::optional<ShowingAd> ShowingFullScreenAd() const;
  const std::vector<AdRequestRecord>& Requests() const { return requests_; }
  // The latest request of an ad unit, or null.
  const AdRequestRecord* LastRequest(const std::string& adUnitId) const;
  size_t LiveAdCount() const { return ads_.size(); }
  bool InitializeCalled() const { return initializeCalled_; }
  bool Initialized() const { return initialized_; }
  bool AppPauseOnBackground() const { return appPause_; }
  MediationAdapter& Adapter(MediationPartner p) { return adapters_.at(static_cast<size_t>(p)); }

  // The front end's buttons. Closing a rewarded ad grants its reward
  // first unless `grantReward` is false. False when nothing is showing.
  bool CloseFullScreenAd(bool grantReward = true);
  // The close button of a full-screen ad, in reference pixels (1280 x 720,
  // y up): big enough for a child's finger, in the bottom-right corner, and
  // working from the ad's first frame.
  static constexpr Vec2 kCloseButtonSize{76, 76};
  static constexpr float kCloseButtonMargin = 28;
  static Vec2 CloseButtonMin() { return CloseButtonMax() - kCloseButtonSize; }
  static Vec2 CloseButtonMax() { return {1280 - kCloseButtonMargin, 720 - kCloseButtonMargin}; }
  // A press at `at` while a full-screen ad covers the game belongs to the
  // ad (true); on the close button it closes the ad. False when no ad
  // shows: the press is the game's.
  bool TakePress(Vec2 at);
  bool ClickFullScreenAd();
  bool ClickBanner(const std::string& adUnitId);

  // Used by the ad objects and MobileAds.
  uint64_t Register(AdObject* ad);
  void Unregister(uint64_t id);
  uint64_t StartLoad(AdObject& ad, const AdRequest& request);
  void Post(uint64_t id, std::function<void()> deliver);
  void BeginFullScreen(FullScreenAd& ad);
  void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  void SetAppPauseOnBackground(bool pause) { appPause_ = pause; }
  // A banner came or went, was shown, hidden, loaded or reloaded: the
  // banners' strip is worked out again in the next frame hook (only then).
  void BannersChanged() { bannersChanged_ = true; }

 private:
  void KeepBannerStripFree();
  void CloseOnBackKey();
  struct PendingLoad {
    uint64_t id;
    uint64_t dueFrame;
    std::string failure;  // empty: succeeds
  };
  struct Posted {
    uint64_t id;  // 0: the sandbox itself
    std::function<void()> deliver;
  };
  void FinishDueLoads(uint64_t frame);
  void DeliverPosted();
  BannerState Describe(const BannerView& b) const;

  Engine& engine_;
  std::map<uint64_t, AdObject*> ads_;  // by id: creation order
  uint64_t nextId_ = 1;
  std::vector<PendingLoad> pending_;
  std::vector<Posted> posted_;
  std::vector<AdRequestRecord> requests_;
  std::optional<uint64_t> showing_;
  std::array<MediationAdapter, 4> adapters_{
      MediationAdapter(MediationPartner::First), MediationAdapter(MediationPartner::Second),
      MediationAdapter(MediationPartner::Third), MediationAdapter(MediationPartner::Fourth)};
  int loadFrames_ = kDefaultLoadFrames;
  std::optional<std::string> failAll_;
  std::string showFailure_;
  std::map<std::string, std::string> failUnit_;
  Reward reward_;
  bool initializeCalled_ = false, initialized_ = false, appPause_ = false;
  bool bannersChanged_ = true;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
