// The ad layer over the ads sandbox: what start-up loads and with which
// extras, the show/hide rules of banners, and the reload rules of the
// full-screen formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/ads_on_button.h"
#include "ads/ads_plugin.h"
#include "ads/custom_ads_manager.h"
#include "ads/full_screen_ad_pacing.h"
#include "ads/mediation_settings.h"
#include "ads/quorvel_ads_helper_class.h"
#include "game/register.h"
#include "platform/ads/ads_sandbox.h"
#include "support/fixture.h"

namespace {

using engine::AdFormat;
using engine::AdsSandbox;
using M = MediationSettings;

struct AdLayer : testing_support::EngineTest {
  AdsSandbox* sandbox = nullptr;
  AdsPlugin* plugin = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
    sandbox = E().GetSystem<AdsSandbox>();
    sandbox->SetLoadFrames(3);
    ASSERT_TRUE(LoadSceneText(R"({"name": "Consent", "objects": [
        {"name": "Ads", "components": [{"type": "AdsPlugin"}, {"type": "CustomAdsManager"}]}]})"));
    plugin = AdsPlugin::Instance();
    ASSERT_NE(plugin, nullptr);
    // The placements' own rules, without the deployment's pacing (its
    // tests set it themselves).
    Pace(0, 0);
  }
  void Pace(double interval, double startDelay) {
    plugin->pacing.minIntervalSeconds = interval;
    plugin->pacing.startDelaySeconds = startDelay;
  }
  // The video interstitial asked for `seconds` of real time from now (time
  // scale 0: pacing counts the player's time), then closed if it showed.
  bool PauseAdAfter(double seconds) {
    E().GetTime().SetTimeScale(0);
    for (double t = 0; t < seconds; t += 0.5) Frames(1, 0.5f);
    CustomAdsManager::ShowGPEndAd();
    bool shown = sandbox->ShowingFullScreenAd().has_value();
    if (shown) sandbox->CloseFullScreenAd();
    Frames(5);
    return shown;
  }
  void Start(bool consent) {
    plugin->initiliazePlugin(consent);
    Frames(5);
  }
  bool Visible(const std::string& unit) {
    for (const auto& b : sandbox->VisibleBanners())
      if (b.adUnitId == unit) return true;
    return false;
  }
  size_t BannerViews(const std::string& unit) {
    size_t n = 0;
    for (const auto& b : sandbox->Banners()) n += b.adUnitId == unit;
    return n;
  }
};

TEST_F(AdLayer, IdentifiersComeFromTheShippedSettingsFile) {
  // A quiet log alone would not prove that the identifiers were read, so each is also checked for
  // being non-empty.
  EXPECT_EQ(LogCount("ad settings file"), 0u);
  for (const std::string* id :
       {&M::smartBannerAdUnitId, &M::rectangleAdUnitId, &M::rewardedAdUnitId, &M::videoInterstial, &M::cpInterstial})
    EXPECT_FALSE(id->empty());
  // Other tests tell the two interstitials apart by identifier alone, so these have to differ.
  EXPECT_NE(M::videoInterstial, M::cpInterstial);
}

TEST_F(AdLayer, StartUpLoadsEveryFormatInOrderWithTheConsentAsTheNpaExtra) {
  for (bool consent : {false, true}) {
    SCOPED_TRACE(consent);
    // The same plugin is started twice, so the second pass must look only at requests added after
    // this point.
    size_t before = sandbox->Requests().size();
    plugin->initiliazePlugin(consent);
    const auto& r = sandbox->Requests();
    // The complete list and its order are checked on the first pass, when the sandbox holds no
    // earlier requests and the indexes start at 0.
    if (!consent) {
      ASSERT_EQ(r.size(), 5u);
      const std::string order[] = {M::cpInterstial, M::videoInterstial, M::smartBannerAdUnitId, M::rectangleAdUnitId,
                                   M::rewardedAdUnitId};
      for (size_t i = 0; i < 5; ++i) EXPECT_EQ(r[i].adUnitId, order[i]);
      EXPECT_EQ(r[4].format, AdFormat::Rewarded);
    }
    for (size_t i = before; i < r.size(); ++i) {
      // The extra is the inverse of the consent: false sends "1" and true sends "0". The adapter's
      // consent string below runs the other way, with "1" for true.
      EXPECT_EQ(r[i].request.Extra("npa"), consent ? "0" : "1");
      EXPECT_EQ(r[i].request.testDevices.at(0), "SIMULATOR");
      EXPECT_EQ(r[i].request.keywords.at(0), "game");
    }
    EXPECT_TRUE(sandbox->InitializeCalled());
    EXPECT_EQ(sandbox->Adapter(engine::MediationPartner::Fourth).ConsentString(), consent ? "1" : "0");
    EXPECT_EQ(sandbox->Adapter(engine::MediationPartner::Second).UserConsent(), consent);
    EXPECT_TRUE(sandbox->AppPauseOnBackground());
    Frames(5);
  }
  EXPECT_EQ(LogCount("ZELT: initiliazePlugin with consent: False"), 1u);
  EXPECT_EQ(LogCount("ZELT: initiliazePlugin with consent: True"), 1u);
}

TEST_F(AdLayer, TheTopBannerShowsWhenLoadedAndTheRectangleStaysHiddenUntilAsked) {
  Start(false);
  EXPECT_TRUE(Visible(M::smartBannerAdUnitId));
  EXPECT_FALSE(Visible(M::rectangleAdUnitId));
  // Starting from nothing visible shows that ShowRectBanner brings up the rectangle alone.
  QuorvelAdsHelperClass::HideAllBannerAds();
  QuorvelAdsHelperClass::ShowRectBanner();
  EXPECT_TRUE(Visible(M::rectangleAdUnitId));
  EXPECT_FALSE(Visible(M::smartBannerAdUnitId));
  // No hide call comes before this one, so ShowBannerAd itself has to swap the rectangle for the
  // top banner.
  CustomAdsManager::ShowBannerAd();
  EXPECT_TRUE(Visible(M::smartBannerAdUnitId));
  EXPECT_FALSE(Visible(M::rectangleAdUnitId));
}

TEST_F(AdLayer, ABannerViewIsMadeOncePerIdentifier) {
  Start(false);
  // Start has already requested both banners. These calls ask again, through the helper and
  // through the button, and must reuse the existing views.
  QuorvelAdsHelperClass::LoadRectBanner();
  QuorvelAdsHelperClass::LoadSmartBanner();
  AdsOnButton().ShowMediumRect();
  EXPECT_EQ(BannerViews(M::rectangleAdUnitId), 1u);
  EXPECT_EQ(BannerViews(M::smartBannerAdUnitId), 1u);
}

TEST_F(AdLayer, HidingAllBannersLogsFourTimesEvenWithNoBanner) {
  // The plugin has not been initialized here, so there is no banner to hide, yet each hide call
  // still logs.
  QuorvelAdsHelperClass::HideAllBannerAds();
  EXPECT_EQ(LogCount("ZELT: hideBanner called"), 4u);
}

TEST_F(AdLayer, AnInterstitialStillLoadingIsNotShownLater) {
  plugin->initiliazePlugin(false);
  // No frame has run since the load began, so the ad cannot be ready and the request is refused.
  CustomAdsManager::ShowGPEndAd();
  EXPECT_EQ(LogCount("ZELT: Interstitial video ad is not ready yet"), 1u);
  // The load finishes within these frames; an ad appearing now would mean that the refused request
  // had been remembered.
  Frames(5);
  EXPECT_FALSE(sandbox->ShowingFullScreenAd().has_value());
}

TEST_F(AdLayer, AClosedInterstitialIsLoadedAgainAndTheNextRequestShowsTheFreshOne) {
  Start(false);
  CustomAdsManager::ShowGPEndAd();
  ASSERT_TRUE(sandbox->ShowingFullScreenAd().has_value());
  EXPECT_EQ(sandbox->ShowingFullScreenAd()->adUnitId, M::videoInterstial);
  // Taken just before the close, so that exactly one more request can be put down to it.
  size_t requests = sandbox->Requests().size();
  ASSERT_TRUE(sandbox->CloseFullScreenAd());
  // One frame lets the close event arrive. The reload needs 3, so the fresh ad must still be
  // loading in the check below.
  Frames(1);
  EXPECT_EQ(LogCount("ZELT: HandleInterstitialClosed event received"), 1u);
  ASSERT_EQ(sandbox->Requests().size(), requests + 1);
  EXPECT_EQ(sandbox->Requests().back().adUnitId, M::videoInterstial);
  EXPECT_TRUE(AdsPlugin::_interstitialPluginsDict.at(M::videoInterstial)->IsLoading());
  Frames(5);
  CustomAdsManager::ShowGPEndAd();
  EXPECT_TRUE(sandbox->ShowingFullScreenAd().has_value());
}

TEST_F(AdLayer, FullScreenAdsArePacedInRealTimeAndAHeldBackAdSaysWhy) {
  Start(false);
  Pace(180, 60);
  struct Case {
    double after;  // seconds since the previous request
    bool shown;
    const char* why;
  };
  // Real time starts near 0: the first minute shows none; then one every
  // three minutes, counted from the last one shown.
  const Case cases[] = {{10, false, "no full-screen ad in the first 60 s of play"},
                        {49, false, "no full-screen ad in the first 60 s of play"},
                        {2, true, nullptr},
                        {1, false, "1 s since the last one, at most one every 180 s"},
                        {178, false, "179 s since the last one, at most one every 180 s"},
                        {1.5, true, nullptr},
                        {200, true, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    const std::string line = std::string("ZELT: full-screen ad held back: ") + (c.why ? c.why : "");
    size_t held = LogCount(line);
    EXPECT_EQ(PauseAdAfter(c.after), c.shown);
    EXPECT_EQ(LogCount(line), held + (c.shown ? 0 : 1));
  }
}

TEST_F(AdLayer, ARewardedVideoIsNeverHeldBackButStartsTheInterval) {
  Start(false);
  Pace(180, 60);
  ASSERT_TRUE(QuorvelAdsHelperClass::IsRewardedAvailable());
  QuorvelAdsHelperClass::ShowRewardedVideo();
  EXPECT_TRUE(sandbox->ShowingFullScreenAd().has_value());
  sandbox->CloseFullScreenAd(true);
  EXPECT_FALSE(PauseAdAfter(70));
  EXPECT_EQ(LogCount("since the last one, at most one every 180 s"), 1u);
}

TEST_F(AdLayer, TheRewardCallbackRunsOnlyWhenTheRewardWasEarnedAndAFreshVideoLoadsEitherWay) {
  Start(false);
  for (bool earned : {false, true}) {
    SCOPED_TRACE(earned);
    int rewarded = 0;
    // The callback holds a reference to the counter local to its pass. One left over from the pass
    // without a reward would outlive that counter, so the list is emptied first.
    plugin->onCompleteRewardedVideo.clear();
    ASSERT_TRUE(QuorvelAdsHelperClass::IsRewardedAvailable());
    QuorvelAdsHelperClass::ShowRewardedVideo([&] { ++rewarded; });
    Frames(1);
    ASSERT_TRUE(sandbox->CloseFullScreenAd(earned));
    Frames(1);
    EXPECT_EQ(rewarded, earned ? 1 : 0);
    EXPECT_EQ(sandbox->Requests().back().adUnitId, M::rewardedAdUnitId);
    // The replacement video was requested only a frame ago and needs 3; the 5 frames that follow
    // make it ready for the next pass.
    EXPECT_FALSE(QuorvelAdsHelperClass::IsRewardedAvailable());
    Frames(5);
  }
}

TEST_F(AdLayer, FailedLoadsLeaveEveryPlacementHarmless) {
  // Has to come before Start, so that the very first loads already fail.
  sandbox->FailAllLoads("No fill");
  Start(false);
  EXPECT_EQ(LogCount("ZELT: HandleFailedToReceiveAd event received with message: No fill"), 2u);
  EXPECT_EQ(LogCount("ZELT: HandleRewardedAdFailedToLoad event received with message: No fill"), 1u);
  AdsOnButton().ShowMediumRect();
  CustomAdsManager::ShowBannerAd();
  CustomAdsManager::ShowGPEndAd();
  CustomAdsManager::ShowRewardedVideo();
  EXPECT_FALSE(CustomAdsManager::isRewardedVideoLoaded());
  // Gives anything that the calls above might have left pending time to appear before the checks
  // that nothing is shown.
  Frames(5);
  EXPECT_TRUE(sandbox->VisibleBanners().empty());
  EXPECT_FALSE(sandbox->ShowingFullScreenAd().has_value());
  EXPECT_EQ(LogCount("ZELT: Reward video ad is not ready yet"), 1u);
  // Failed banners are never asked for again.
  size_t requests = sandbox->Requests().size();
  QuorvelAdsHelperClass::LoadSmartBanner();
  EXPECT_EQ(sandbox->Requests().size(), requests);
}

TEST_F(AdLayer, ASecondAdLayerGoesAndASecondFacadeLosesOnlyItsComponent) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Later", "objects": [
      {"name": "Ads", "components": [{"type": "AdsPlugin"}]},
      {"name": "Facade", "components": [{"type": "CustomAdsManager"}]}]})"));
  // Lets the removal of the duplicates take effect before they are looked for.
  Frames(1);
  EXPECT_EQ(AdsPlugin::Instance(), plugin);
  EXPECT_EQ(E().FindObjectsOfType<AdsPlugin>().size(), 1u);
  engine::SceneObject* facade = Find("/Facade");
  ASSERT_NE(facade, nullptr);
  // The object stays in the scene and only its component goes; the surviving facade is the earlier
  // one, which lives in the persistent scene and so outlasts scene loads.
  EXPECT_EQ(facade->GetComponent<CustomAdsManager>(), nullptr);
  EXPECT_EQ(CustomAdsManager::instance->Owner().GetScene(), &E().PersistentScene());
}

TEST(MediationSettingsFile, ABrokenOrIncompleteFileIsReportedByNameAndKeepsTheIdentifiers) {
  engine::EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  engine::Engine e(o);
  std::string dir = testing_support::TempDir("mediation");
  M::rewardedAdUnitId = "kept";
  struct Case {
    const char* text;
    const char* needle;
  };
  const Case cases[] = {
      {nullptr, "cannot be read"},
      {"{ not json", "is not a JSON object"},
      {R"({"smartBannerAdUnitId": 3})", "\"smartBannerAdUnitId\" is missing or not a string"},
  };
  for (const auto& c : cases) {
    std::string file = dir + "/mediation.json";
    std::filesystem::remove(file);
    if (c.text) std::ofstream(file) << c.text;
    EXPECT_FALSE(M::Load(file));
    EXPECT_GE(e.GetLog().Count(c.needle), 1u) << c.needle;
    EXPECT_GE(e.GetLog().Count(file), 1u);
    EXPECT_EQ(M::rewardedAdUnitId, "kept");
  }
  EXPECT_TRUE(M::Load(testing_support::SourceDir() + "/assets/settings/mediation.json"));
  // The shipped deployment paces full-screen ads.
  EXPECT_EQ(M::fullScreenAdIntervalSeconds, 180);
  EXPECT_EQ(M::fullScreenAdStartDelaySeconds, 60);
  // A bad pace is reported and limits nothing; an absent one limits nothing.
  for (const char* text :
       {R"({"fullScreenAdIntervalSeconds": -5})", R"({"fullScreenAdIntervalSeconds": "often"})", "{}"}) {
    SCOPED_TRACE(text);
    std::string file = dir + "/mediation.json";
    std::ofstream(file) << text;
    size_t before = e.GetLog().Count("\"fullScreenAdIntervalSeconds\" must be a number of seconds");
    M::Load(file);
    EXPECT_EQ(M::fullScreenAdIntervalSeconds, 0);
    EXPECT_EQ(e.GetLog().Count("\"fullScreenAdIntervalSeconds\" must be a number of seconds"),
              before + (std::string(text) == "{}" ? 0 : 1));
  }
}

// Each run paces its own ads: a test scene's stand-in met before the ad
// layer sets that run's pacing, and the next run (a new engine, as the next
// script of one `doctor run`) is paced by the deployment again.
struct AdRuns : testing_support::EngineTest {
  AdsPlugin* LoadLayer(bool standInFirst) {
    game::RegisterGameTypes();
    if (standInFirst) {
      EXPECT_TRUE(LoadSceneText(R"({"name": "AdsUnpaced", "objects": [{"name": "Pacing", "components": [
          {"type": "AdPacingStandIn", "intervalSeconds": 0, "startDelaySeconds": 0}]}]})"));
    }
    EXPECT_TRUE(LoadSceneText(R"({"name": "Consent", "objects": [
        {"name": "Ads", "components": [{"type": "AdsPlugin"}, {"type": "CustomAdsManager"}]}]})"));
    Frames(1);
    return AdsPlugin::Instance();
  }
};

TEST_F(AdRuns, AStandInPacesItsOwnRunOnlyAndTheNextRunIsPacedByTheDeployment) {
  struct Run {
    bool standInFirst;
    bool heldBackAt10s;  // the shipped pacing shows none in the first 60 s
  };
  const Run runs[] = {{true, false}, {false, true}, {true, false}};
  for (const Run& r : runs) {
    SCOPED_TRACE(r.standInFirst ? "with the stand-in" : "the deployment's pacing");
    engine.reset();
    EngineTest::SetUp();
    AdsPlugin* layer = LoadLayer(r.standInFirst);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(!layer->pacing.HoldBackReason(10).empty(), r.heldBackAt10s);
  }
}

}  // namespace
