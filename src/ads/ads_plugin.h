// The ad layer over the ads SDK: starts the SDK with the player's consent
// and keeps one ad object per ad unit identifier, with the rules for
// loading, showing, hiding and reloading them. It sits on an object of the
// first scene and survives every scene load. Every line it logs starts
// with "ZELT: ".
//
// The ad maps live as long as the ad layer of a run: they are emptied when
// a fresh AdsPlugin registers (a new engine; within one run the first one
// stays registered), because ad objects of an earlier engine are dead.
//
// Full-screen ads are paced (FullScreenAdPacing): an interstitial asked for
// too soon is not shown, with a line saying why, and the game goes on as
// if it had been shown and closed.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/full_screen_ad_pacing.h"
#include "platform/ads/ad_position.h"
#include "platform/ads/ad_request.h"
#include "platform/ads/ad_size.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/rewarded_ad.h"
#include "platform/reflect/builder.h"

class AdsPlugin : public engine::Component {
  ENGINE_COMPONENT(AdsPlugin, engine::Component)
 public:
  // The registered instance; else the live AdsPlugin of the loaded scenes,
  // registered and kept across loads; else null.
  static AdsPlugin* Instance();

  static inline engine::Ref<AdsPlugin> _instance;
  static inline std::map<std::string, std::unique_ptr<engine::BannerView>> _bannerPluginsDict;
  static inline std::map<std::string, std::unique_ptr<engine::InterstitialAd>> _interstitialPluginsDict;
  static inline std::map<std::string, std::unique_ptr<engine::RewardedAd>> _rewardedPluginsDict;
  static inline bool bannerShouldHide = false;

  // What to load once the SDK has started: the game's placements, set
  // where the ad components register (the placements sit over this layer,
  // so the layer does not name them).
  static inline void (*loadAllAds)() = nullptr;

  // The run's full-screen ad pacing, from the ad settings file or a
  // scene's AdPacingStandIn.
  FullScreenAdPacing pacing;

  std::vector<std::function<void()>> onCompleteRewardedVideo;
  bool _IsRewardedComplete = false;
  std::string _tempInterId;
  std::string _tempRewardedId;

  void Awake() override;

  void initiliazePlugin(bool userConsent);

  void loadBannerAd(const std::string& adUnitId, engine::AdSize adSize, engine::AdPosition position);
  void LoadAdaptiveBanner(const std::string& adUnitId, engine::AdPosition position);
  void requestBannerAd();
  void requestRectangleAd(engine::AdPosition position);
  void ShowBanner(const std::string& adUnit);
  void showRectangleAd();
  void HideBanner(const std::string& adsUnit);
  void hideRectangleAd();
  void destroyBannerAd(const std::string& adUnitId);
  void destroyBannerAd();
  void destroyRectangleAd();

  void LoadInterstitialAd(const std::string& adUnitId);
  void showInterstitialAd(const std::string& adUnitId, bool shouldShowAfterLoading);
  bool IsInterstialAvailable(const std::string& adUnitId) const;
  void destroyInterstitialAd(const std::string& adUnitId);

  void LoadRewardedAd(const std::string& adUnitId);
  bool IsRewardedAdAvailable(const std::string& adUnitId) const;
  void ShowRewardedVideo(const std::string& adUnitId);
  void destroyRewardedAd(const std::string& adUnitId);

 private:
  engine::AdRequest CreateAdRequest(const std::string& adUnitId) const;
  void RequestBanner(const std::string& adUnitId, engine::AdSize size, engine::AdPosition position);
  void HandleInterstitialClosed();
  void HandleRewardedClosed();
};
