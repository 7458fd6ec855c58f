/*
 * Drives the ads SDK through three maps keyed by ad unit identifier: banners, interstitials and
 * rewarded videos. initiliazePlugin records the consent first, because the requests made later
 * read it, then starts the SDK and the game's own loads. Loading builds an ad object, hooks its
 * events and stores it; showing looks it up and does nothing for an unknown identifier. When a
 * full-screen ad closes, the identifier kept in _tempInterId or _tempRewardedId is loaded again.
 * The maps are static, while the pacing and those two identifiers belong to the instance.
 */
#include "ads/ads_plugin.h"

#include "ads/full_screen_ad_pacing.h"
#include "ads/mediation_settings.h"
#include "foundation/singleton_rules.h"
#include "platform/ads/mediation_adapter.h"
#include "platform/ads/mobile_ads.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"

namespace {

using engine::Log;

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// Handlers reach the layer through its instance, never through a captured
// pointer: the SDK may report after the component is gone.
template <class F>
void WithPlugin(F&& f) {
  // If Instance finds no layer, f is not called and the event changes nothing in the layer.
  if (AdsPlugin* p = AdsPlugin::Instance()) f(*p);
}

// Real seconds since the run started: ads are paced in the player's time,
// whatever the game's time scale.
double RealNow() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->GetTime().RealTimeSinceStart() : 0;
}

}  // namespace

AdsPlugin* AdsPlugin::Instance() {
  if (singleton::IsRegistered(_instance)) return _instance.Get();
  engine::Engine* e = engine::Engine::Current();
  if (!e) return nullptr;
  if (AdsPlugin* found = e->FindObjectOfType<AdsPlugin>()) {
    // Registering the found layer lets the next call return at the first test instead of searching
    // the scenes again.
    _instance.Reset(found);
    e->DontDestroyOnLoad(&found->Owner());
  }
  return _instance.Get();
}

void AdsPlugin::Awake() {
  if (!singleton::IsRegistered(_instance)) {
    _instance.Reset(this);
    GetEngine().DontDestroyOnLoad(&Owner());
    _bannerPluginsDict.clear();
    _interstitialPluginsDict.clear();
    _rewardedPluginsDict.clear();
    // FromSettings is handed statics of MediationSettings, so the settings file has to be loaded
    // before it.
    MediationSettings::Load(MediationSettings::DefaultFile());
    pacing.FromSettings(MediationSettings::fullScreenAdIntervalSeconds,
                        MediationSettings::fullScreenAdStartDelaySeconds);
  } else if (_instance.Get() != this) {
    // A second AdsPlugin removes its whole object, so other components on that object go with it.
    // The maps and the first layer's pacing stay untouched.
    GetEngine().Destroy(&Owner());
  }
  _IsRewardedComplete = false;
}

void AdsPlugin::initiliazePlugin(bool userConsent) {
  // Set before anything can load: CreateAdRequest reads it for each request, including those
  // loadAllAds makes at the end of this method.
  MediationSettings::userConsent = userConsent;
  engine::MobileAds::SetAppPauseOnBackground(true);
  using engine::MediationAdapter;
  using engine::MediationPartner;
  MediationAdapter::For(MediationPartner::First).Initialize();
  MediationAdapter::For(MediationPartner::First).SetUserConsent(userConsent);
  MediationAdapter::For(MediationPartner::Second).SetUserConsent(userConsent);
  MediationAdapter::For(MediationPartner::Third).SetUserConsent(userConsent);
  // GDPR is declared to apply whatever the player answered; only the consent string follows the
  // answer.
  MediationAdapter::For(MediationPartner::Fourth).SetGdprApplies(true);
  MediationAdapter::For(MediationPartner::Fourth).SetConsentString(userConsent ? "1" : "0");
  // The completion callback is empty, so the loads below follow this call directly and do not wait
  // for it.
  engine::MobileAds::Initialize([](const engine::InitializationStatus&) {});
  Log::Info(std::string("ZELT: initiliazePlugin with consent: ") + TrueFalse(userConsent));
  // The pointer is null until the game's placements set it; with null, the SDK starts but no ad is
  // requested here.
  if (loadAllAds) loadAllAds();
}

engine::AdRequest AdsPlugin::CreateAdRequest(const std::string& adUnitId) const {
  engine::AdRequest r;
  r.AddTestDevice("SIMULATOR").AddTestDevice(MediationSettings::testDeviceId).AddKeyword("game");
  // npa is the reverse of the consent: 0 with it, and 1, which asks for non-personalized ads,
  // without it. It is fixed when the request is built, so a later change of consent affects only
  // later requests.
  std::string npa = MediationSettings::userConsent ? "0" : "1";
  r.AddExtra("npa", npa);
  Log::Info("ZELT: ad request for " + adUnitId + " with npa " + npa);
  return r;
}

// Banners ------------------------------------------------------------------

void AdsPlugin::RequestBanner(const std::string& adUnitId, engine::AdSize size, engine::AdPosition position) {
  if (_bannerPluginsDict.count(adUnitId)) return;  // one view per identifier, never requested again
  auto view = std::make_unique<engine::BannerView>(adUnitId, size, position);
  view->OnAdLoaded += [] {
    Log::Info("ZELT: HandleAdLoaded event received");
    // Hooked to each banner, not just the rectangle: whichever one loads, the rectangle is hidden
    // if it is in the map. showRectangleAd is the call that brings it back.
    WithPlugin([](AdsPlugin& p) { p.hideRectangleAd(); });
  };
  view->OnAdFailedToLoad += [](const std::string& message) {
    Log::Info("ZELT: HandleFailedToReceiveAd event received with message: " + message);
  };
  view->OnAdOpened += [] { Log::Info("ZELT: HandleAdOpened event received"); };
  view->OnAdClosed += [] { Log::Info("ZELT: HandleAdClosed event received"); };
  view->OnAdLeavingApplication += [] { Log::Info("ZELT: HandleAdLeftApplication event received"); };
  view->LoadAd(CreateAdRequest(adUnitId));
  _bannerPluginsDict[adUnitId] = std::move(view);
}

void AdsPlugin::loadBannerAd(const std::string& adUnitId, engine::AdSize adSize, engine::AdPosition position) {
  RequestBanner(adUnitId, adSize, position);
}

void AdsPlugin::LoadAdaptiveBanner(const std::string& adUnitId, engine::AdPosition position) {
  RequestBanner(adUnitId, engine::AdSize::AnchoredAdaptive(engine::AdSize::kFullWidth), position);
}

void AdsPlugin::requestBannerAd() {
  RequestBanner(MediationSettings::smartBannerAdUnitId, MediationSettings::bannerSize,
                MediationSettings::bannerPosition);
}

void AdsPlugin::requestRectangleAd(engine::AdPosition position) {
  RequestBanner(MediationSettings::rectangleAdUnitId, engine::AdSize::MediumRectangle(), position);
}

void AdsPlugin::ShowBanner(const std::string& adUnit) {
  auto it = _bannerPluginsDict.find(adUnit);
  if (it != _bannerPluginsDict.end()) it->second->Show();
}

void AdsPlugin::showRectangleAd() { ShowBanner(MediationSettings::rectangleAdUnitId); }

void AdsPlugin::HideBanner(const std::string& adsUnit) {
  Log::Info("ZELT: hideBanner called");
  auto it = _bannerPluginsDict.find(adsUnit);
  if (it != _bannerPluginsDict.end()) it->second->Hide();
}

void AdsPlugin::hideRectangleAd() { HideBanner(MediationSettings::rectangleAdUnitId); }

// Erasing the entry destroys the view, and only then will RequestBanner build a new one for this
// identifier. An unknown identifier changes nothing.
void AdsPlugin::destroyBannerAd(const std::string& adUnitId) { _bannerPluginsDict.erase(adUnitId); }
void AdsPlugin::destroyBannerAd() { destroyBannerAd(MediationSettings::smartBannerAdUnitId); }
void AdsPlugin::destroyRectangleAd() { destroyBannerAd(MediationSettings::rectangleAdUnitId); }

// Interstitials ------------------------------------------------------------

void AdsPlugin::LoadInterstitialAd(const std::string& adUnitId) {
  auto it = _interstitialPluginsDict.find(adUnitId);
  if (it != _interstitialPluginsDict.end()) {
    Log::Info(std::string("ZELT: LoadInterstitialAd(): isLoading ") + TrueFalse(it->second->IsLoading()));
    Log::Info(std::string("ZELT: LoadInterstitialAd(): isLoaded ") + TrueFalse(it->second->IsLoaded()));
    // An ad that is ready or on its way is kept, so repeated calls start no second load. In any
    // other state the old object is dropped and a new one built, with its handlers hooked afresh.
    if (it->second->IsLoaded() || it->second->IsLoading()) return;
    destroyInterstitialAd(adUnitId);
  }
  Log::Info("ZELT: LoadInterstitialAd(): with AdUnit: " + adUnitId);
  Log::Info("ZELT: CreateInterstitialAd() with adUnit: " + adUnitId);
  auto ad = std::make_unique<engine::InterstitialAd>(adUnitId);
  ad->OnAdLoaded += [] { Log::Info("ZELT: HandleInterstitialLoaded event received"); };
  ad->OnAdFailedToLoad += [](const std::string& message) {
    Log::Info("ZELT: HandleInterstitialFailedToLoad event received with message: " + message);
  };
  ad->OnAdOpened += [] {
    // The pacing hears of the ad when it opens, not when Show is called, so a show that never
    // opens does not count against the next one.
    WithPlugin([](AdsPlugin& p) { p.pacing.Shown(RealNow()); });
    Log::Info("ZELT: HandleInterstitialOpened event received");
  };
  ad->OnAdClosed += [] { WithPlugin([](AdsPlugin& p) { p.HandleInterstitialClosed(); }); };
  ad->OnAdLeavingApplication += [] { Log::Info("ZELT: HandleInterstitialLeftApplication event received"); };
  ad->LoadAd(CreateAdRequest(adUnitId));
  _interstitialPluginsDict[adUnitId] = std::move(ad);
}

void AdsPlugin::HandleInterstitialClosed() {
  LoadInterstitialAd(_tempInterId);
  Log::Info("ZELT: HandleInterstitialClosed event received");
}

void AdsPlugin::showInterstitialAd(const std::string& adUnitId, bool shouldShowAfterLoading) {
  auto it = _interstitialPluginsDict.find(adUnitId);
  if (it == _interstitialPluginsDict.end()) return;
  // The pacing is asked before the load state, so a call held back neither shows the ad nor sets
  // it to show after loading. The ad stays in the map for a later call.
  if (std::string why = pacing.HoldBackReason(RealNow()); !why.empty()) {
    Log::Info("ZELT: full-screen ad held back: " + why);
    return;
  }
  if (it->second->IsLoaded()) {
    // Stored before Show, so that HandleInterstitialClosed already knows which identifier to load
    // again when the close is reported.
    _tempInterId = adUnitId;
    it->second->Show();
    return;
  }
  Log::Info("ZELT: Interstitial video ad is not ready yet");
  // The flag is passed on whether true or false, and only while the ad is loading. An ad that is
  // neither loaded nor loading is left as it is; no new load starts here.
  if (it->second->IsLoading()) it->second->SetShowAfterLoading(shouldShowAfterLoading);
}

bool AdsPlugin::IsInterstialAvailable(const std::string& adUnitId) const {
  auto it = _interstitialPluginsDict.find(adUnitId);
  return it != _interstitialPluginsDict.end() && it->second->IsLoaded();
}

void AdsPlugin::destroyInterstitialAd(const std::string& adUnitId) { _interstitialPluginsDict.erase(adUnitId); }

// Rewarded videos ----------------------------------------------------------

void AdsPlugin::LoadRewardedAd(const std::string& adUnitId) {
  auto it = _rewardedPluginsDict.find(adUnitId);
  if (it != _rewardedPluginsDict.end()) {
    Log::Info(std::string("ZELT: LoadRewardedAd(): isLoading ") + TrueFalse(it->second->IsLoading()));
    Log::Info(std::string("ZELT: LoadRewardedAd(): isLoaded ") + TrueFalse(it->second->IsLoaded()));
    if (it->second->IsLoaded() || it->second->IsLoading()) return;
    destroyRewardedAd(adUnitId);
  }
  Log::Info("ZELT: LoadRewardedAd(): with AdUnit: " + adUnitId);
  auto ad = std::make_unique<engine::RewardedAd>(adUnitId);
  ad->OnAdLoaded += [] { Log::Info("ZELT: HandleRewardedAdLoaded event received"); };
  ad->OnAdFailedToLoad += [](const std::string& message) {
    Log::Info("ZELT: HandleRewardedAdFailedToLoad event received with message: " + message);
  };
  ad->OnAdOpening += [] {
    // Rewarded videos count towards the pacing as well. ShowRewardedVideo never asks
    // HoldBackReason, so a video is not held back itself but can hold back the next interstitial.
    WithPlugin([](AdsPlugin& p) { p.pacing.Shown(RealNow()); });
    Log::Info("ZELT: HandleRewardedAdOpening event received");
  };
  ad->OnAdFailedToShow += [](const std::string& message) {
    Log::Info("ZELT: HandleRewardedAdFailedToShow event received with message: " + message);
  };
  ad->OnUserEarnedReward += [](const engine::Reward& r) {
    std::string amount = std::to_string(r.amount);
    // Trims the six decimals that to_string gives a floating-point amount: 2.500000 becomes 2.5,
    // while 10.000000 becomes "10." here and loses the point in the next step.
    amount.erase(amount.find_last_not_of('0') + 1);
    if (!amount.empty() && amount.back() == '.') amount.pop_back();
    Log::Info("ZELT: HandleRewardedAdRewarded event received for " + amount + " " + r.type);
    // The reward is only noted here; the callbacks wait for HandleRewardedClosed, so they run once
    // the video has closed.
    WithPlugin([](AdsPlugin& p) { p._IsRewardedComplete = true; });
  };
  ad->OnAdClosed += [] { WithPlugin([](AdsPlugin& p) { p.HandleRewardedClosed(); }); };
  ad->LoadAd(CreateAdRequest(adUnitId));
  _rewardedPluginsDict[adUnitId] = std::move(ad);
}

void AdsPlugin::HandleRewardedClosed() {
  Log::Info("ZELT: HandleRewardedAdClosed event received");
  if (_IsRewardedComplete) {
    auto callbacks = onCompleteRewardedVideo;  // a callback may add another
    for (auto& cb : callbacks)
      if (cb) cb();
    // Cleared after paying out, so one reward runs the callbacks once.
    _IsRewardedComplete = false;
  }
  // The reload happens with or without a reward, and after the callbacks, so it uses
  // _tempRewardedId as they left it.
  LoadRewardedAd(_tempRewardedId);
}

bool AdsPlugin::IsRewardedAdAvailable(const std::string& adUnitId) const {
  auto it = _rewardedPluginsDict.find(adUnitId);
  return it != _rewardedPluginsDict.end() && it->second->IsLoaded();
}

void AdsPlugin::ShowRewardedVideo(const std::string& adUnitId) {
  auto it = _rewardedPluginsDict.find(adUnitId);
  if (it == _rewardedPluginsDict.end()) return;
  if (!it->second->IsLoaded()) {
    Log::Info("ZELT: Reward video ad is not ready yet");
    return;
  }
  // Both are set before Show, since events may arrive during it: clearing the flag afterwards
  // could wipe out a reward just earned, and the close handler needs the identifier.
  _IsRewardedComplete = false;
  _tempRewardedId = adUnitId;
  it->second->Show();
}

void AdsPlugin::destroyRewardedAd(const std::string& adUnitId) {
  auto it = _rewardedPluginsDict.find(adUnitId);
  if (it == _rewardedPluginsDict.end()) return;
  // The ad is moved out first because erasing the entry would otherwise destroy it with its
  // handlers still attached.
  auto old = std::move(it->second);
  _rewardedPluginsDict.erase(it);
  // The old ad is destroyed when this method returns. With its handlers cleared, a close reported
  // during that teardown cannot enter HandleRewardedClosed and start another load.
  old->OnAdLoaded.Clear();
  old->OnAdFailedToLoad.Clear();
  old->OnAdOpening.Clear();
  old->OnAdFailedToShow.Clear();
  old->OnUserEarnedReward.Clear();
  old->OnAdClosed.Clear();
}
