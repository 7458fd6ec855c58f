// The ads sandbox: load delays, failures, what is on screen, and the
// order and timing of ad events.
#include <gtest/gtest.h>

#include "platform/ads/ads_sandbox.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/mediation_adapter.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/rewarded_ad.h"
#include "support/fixture.h"

using namespace engine;

namespace {

// Ad handlers append to `events` in the order they are called, so a test can compare the whole
// sequence at once. The handlers capture the fixture, and `events` has to be cleared between the
// cases of a table.
struct Ads : testing_support::EngineTest {
  AdsSandbox* sandbox = nullptr;
  std::vector<std::string> events;
  // The sandbox is one of the engine's systems, so it can only be fetched once the base class has
  // made the engine.
  void SetUp() override {
    EngineTest::SetUp();
    sandbox = E().GetSystem<AdsSandbox>();
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { events.push_back(what); };
  }
  std::function<void(std::string)> NoteMessage(std::string what) {
    return [this, what](const std::string& m) { events.push_back(what + ": " + m); };
  }
  void Watch(InterstitialAd& ad) {
    ad.OnAdLoaded += Note("loaded");
    ad.OnAdFailedToLoad += NoteMessage("failed");
    ad.OnAdOpened += Note("opened");
    ad.OnAdClosed += Note("closed");
  }
  // A rewarded ad also reports failed shows and rewards, and its opening event has another name.
  // The amount is cut to a whole number, so 10 coins are noted as "reward 10 coins".
  void Watch(RewardedAd& ad) {
    ad.OnAdLoaded += Note("loaded");
    ad.OnAdFailedToLoad += NoteMessage("failed");
    ad.OnAdOpening += Note("opening");
    ad.OnAdFailedToShow += NoteMessage("failed to show");
    ad.OnUserEarnedReward +=
        [this](const Reward& r) { events.push_back("reward " + std::to_string(int(r.amount)) + " " + r.type); };
    ad.OnAdClosed += Note("closed");
  }
  using Events = std::vector<std::string>;
};

TEST_F(Ads, ALoadFinishesAfterTheConfiguredNumberOfFrames) {
  for (int frames : {AdsSandbox::kDefaultLoadFrames, 3, 1}) {
    SCOPED_TRACE(frames);
    events.clear();
    sandbox->SetLoadFrames(frames);
    InterstitialAd ad("inter");
    Watch(ad);
    ad.LoadAd(AdRequest{});
    EXPECT_TRUE(ad.IsLoading());
    // Stops one frame short of the end: with 3, two frames leave the ad loading and the third
    // completes it. With 1 no frame runs here, which shows that LoadAd itself does not finish the
    // load.
    Frames(frames - 1);
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_FALSE(ad.IsLoading());
    EXPECT_EQ(events, Events{"loaded"});
  }
}

TEST_F(Ads, EventsAreNeverDeliveredInsideTheCallThatCausedThem) {
  // Even with a delay of zero the load ends in the next frame, not inside LoadAd.
  sandbox->SetLoadFrames(0);
  InterstitialAd ad("inter");
  Watch(ad);
  // A load asked for from a handler finishes from a later hook too.
  ad.OnAdClosed += [&] { ad.LoadAd(AdRequest{}); };
  ad.LoadAd(AdRequest{});
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(events, Events{"loaded"});
  ad.Show();
  // Show has returned but "opened" is still waiting for the next frame, so only "loaded" is in the
  // list.
  EXPECT_EQ(events.size(), 1u);
  Frames(1);
  EXPECT_EQ(events.back(), "opened");
  sandbox->CloseFullScreenAd();
  EXPECT_EQ(events.back(), "opened");
  Frames(1);
  EXPECT_EQ(events.back(), "closed");
  // The closed handler has asked for a new load in this frame. It is still pending despite the
  // zero delay and ends one frame later.
  EXPECT_TRUE(ad.IsLoading());
  Frames(1);
  EXPECT_EQ(events, (Events{"loaded", "opened", "closed", "loaded"}));
}

TEST_F(Ads, FailedLoadsReportTheirMessageForAllOrOneAdUnit) {
  struct Case {
    bool all;
    const char* message;
    Events a, b;
  };
  // The cases are a failure for all units, a failure for "b" alone, and a failure for "b" with an
  // empty message, which is reported as "No fill".
  for (const Case& c :
       {Case{true, "No fill", {"failed: No fill"}, {"failed: No fill"}},
        Case{false, "Timeout", {"loaded"}, {"failed: Timeout"}}, Case{false, "", {"loaded"}, {"failed: No fill"}}}) {
    SCOPED_TRACE(c.message);
    // The sandbox is shared by all cases, so without this the first case's failure for all units
    // would still apply to "a" in the next ones.
    sandbox->ClearFailures();
    if (c.all) sandbox->FailAllLoads(c.message);
    else sandbox->FailLoads("b", c.message);
    InterstitialAd a("a");
    InterstitialAd b("b");
    Watch(a);
    events.clear();
    a.LoadAd(AdRequest{});
    Frames(AdsSandbox::kDefaultLoadFrames);
    EXPECT_EQ(events, c.a);
    // Drops what "a" reported, so that the second comparison sees the events of "b" alone.
    events.clear();
    Watch(b);
    b.LoadAd(AdRequest{});
    Frames(AdsSandbox::kDefaultLoadFrames);
    EXPECT_EQ(events, c.b);
    EXPECT_FALSE(b.IsLoaded());
    EXPECT_FALSE(b.IsLoading());
  }
}

TEST_F(Ads, ABannerShowsItselfWhenLoadedAndObeysHideShowAndDestroy) {
  sandbox->SetLoadFrames(2);
  BannerView top("top", AdSize::SmartBanner(), AdPosition::Top);
  BannerView rect("rect", AdSize::MediumRectangle(), AdPosition::BottomRight);
  int loaded = 0;
  top.OnAdLoaded += [&] { ++loaded; };
  top.LoadAd(AdRequest{});
  rect.LoadAd(AdRequest{});
  rect.Hide();  // before the load ends: it loads hidden
  EXPECT_TRUE(sandbox->VisibleBanners().empty());
  Frames(2);
  EXPECT_EQ(loaded, 1);
  auto visible = sandbox->VisibleBanners();
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible[0].adUnitId, "top");
  // The origin is the banner's lower left corner with y going up: 670 + 50 reaches the top edge at
  // 720.
  EXPECT_EQ(visible[0].origin, Vec2(0, 670));
  EXPECT_EQ(visible[0].extent, Vec2(1280, 50));

  // The hidden banner did load, so Show makes it visible at once, with no new load and no frame in
  // between.
  rect.Show();
  top.Hide();
  visible = sandbox->VisibleBanners();
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible[0].adUnitId, "rect");
  // Bottom right means x = 1280 - 300 = 980 and y = 0.
  EXPECT_EQ(visible[0].origin, Vec2(980, 0));
  EXPECT_EQ(visible[0].extent, Vec2(300, 250));

  rect.Destroy();
  top.Show();
  visible = sandbox->VisibleBanners();
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible[0].adUnitId, "top");
  // Destroy takes the banner off the full list as well as the visible one, leaving only "top".
  EXPECT_EQ(sandbox->Banners().size(), 1u);
}

TEST_F(Ads, BannerSizesOnTheReferenceScreen) {
  struct Case {
    AdSize size;
    Vec2 extent;
  };
  // The adaptive height follows the width: 400 gives 63 and the full 1280 gives 90, while the
  // smart banner is 50 high at that same width.
  for (Case c :
       {Case{AdSize::Banner(), {320, 50}}, Case{AdSize::MediumRectangle(), {300, 250}},
        Case{AdSize::SmartBanner(), {1280, 50}}, Case{AdSize::AnchoredAdaptive(AdSize::kFullWidth), {1280, 90}},
        Case{AdSize::AnchoredAdaptive(400), {400, 63}}})
    EXPECT_EQ(c.size.ScreenSize(), c.extent);
}

TEST_F(Ads, AnInterstitialShowsOnlyWhenLoadedAndIsUsedUpByShowing) {
  InterstitialAd ad("inter");
  Watch(ad);
  ad.LoadAd(AdRequest{});
  ad.Show();  // still loading: nothing
  Frames(AdsSandbox::kDefaultLoadFrames);
  // The early Show is not remembered: once the load has ended, nothing is on screen until Show is
  // called again.
  EXPECT_FALSE(sandbox->ShowingFullScreenAd());
  ad.Show();
  auto showing = sandbox->ShowingFullScreenAd();
  ASSERT_TRUE(showing);
  EXPECT_EQ(showing->adUnitId, "inter");
  EXPECT_EQ(showing->format, AdFormat::Interstitial);
  // The loaded ad is used up as soon as Show succeeds, before "opened" is delivered.
  EXPECT_FALSE(ad.IsLoaded());
  Frames(1);
  EXPECT_TRUE(sandbox->CloseFullScreenAd());
  EXPECT_FALSE(sandbox->ShowingFullScreenAd());
  // The result tells whether there was an ad to close, so a second call returns false.
  EXPECT_FALSE(sandbox->CloseFullScreenAd());
  Frames(1);
  EXPECT_EQ(events, (Events{"loaded", "opened", "closed"}));
}

TEST_F(Ads, TheShowAfterLoadingFlagShowsTheAdWhenItsLoadEnds) {
  for (bool flag : {true, false}) {
    SCOPED_TRACE(flag);
    // Clears any full-screen ad from the previous pass, since one still showing could block this
    // pass. On the first pass there is nothing to close.
    sandbox->CloseFullScreenAd();
    InterstitialAd ad("inter");
    ad.LoadAd(AdRequest{});
    // Set after LoadAd on purpose: the flag counts when the load ends, not when it is asked for.
    ad.SetShowAfterLoading(flag);
    Frames(AdsSandbox::kDefaultLoadFrames);
    EXPECT_EQ(ad.IsShowing(), flag);
  }
}

TEST_F(Ads, ARewardedAdGrantsItsRewardBeforeItCloses) {
  struct Case {
    bool grant;
    Events expected;
  };
  sandbox->SetReward({"coins", 10});
  for (const Case& c :
       {Case{true, {"loaded", "opening", "reward 10 coins", "closed"}}, Case{false, {"loaded", "opening", "closed"}}}) {
    SCOPED_TRACE(c.grant);
    events.clear();
    RewardedAd ad("video");
    Watch(ad);
    ad.LoadAd(AdRequest{});
    Frames(AdsSandbox::kDefaultLoadFrames);
    ad.Show();
    Frames(1);
    // The argument decides whether the user earned the reward. If so, the reward event comes
    // before "closed"; if not, only "closed" follows.
    sandbox->CloseFullScreenAd(c.grant);
    Frames(1);
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(Ads, ARewardedAdThatCannotShowSaysWhy) {
  RewardedAd ad("video");
  InterstitialAd other("inter");
  Watch(ad);
  ad.Show();
  Frames(1);
  EXPECT_EQ(events, Events{"failed to show: the ad is not loaded"});

  events.clear();
  sandbox->SetLoadFrames(0);
  ad.LoadAd(AdRequest{});
  other.LoadAd(AdRequest{});
  Frames(1);
  // The interstitial must take the screen first, so that the rewarded ad fails for that reason. It
  // is not watched, so `events` holds the rewarded ad's events only.
  other.Show();
  ad.Show();
  Frames(1);
  EXPECT_EQ(events, (Events{"loaded", "failed to show: another full-screen ad is showing"}));

  events.clear();
  sandbox->CloseFullScreenAd();  // the interstitial
  // The screen is free again by now, so the refusal can only come from this setting, and its
  // message is passed on as the reason.
  sandbox->FailShows("Internal error");
  ad.LoadAd(AdRequest{});
  Frames(1);
  ad.Show();
  Frames(1);
  EXPECT_EQ(events, (Events{"loaded", "failed to show: Internal error"}));
  EXPECT_FALSE(sandbox->ShowingFullScreenAd());
}

TEST_F(Ads, EveryRequestIsRecordedWithItsExtras) {
  BannerView banner("top", AdSize::Banner(), AdPosition::Top);
  RewardedAd video("video");
  banner.LoadAd(AdRequest{}.AddTestDevice("SIMULATOR").AddKeyword("game").AddExtra("npa", "1"));
  video.LoadAd(AdRequest{}.AddExtra("npa", "0"));
  // No frame has run yet: requests are recorded when LoadAd is called, not when the load ends.
  ASSERT_EQ(sandbox->Requests().size(), 2u);
  const AdRequestRecord* r = sandbox->LastRequest("top");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->format, AdFormat::Banner);
  EXPECT_EQ(r->request.Extra("npa"), "1");
  EXPECT_EQ(r->request.testDevices, std::vector<std::string>{"SIMULATOR"});
  EXPECT_EQ(r->request.keywords, std::vector<std::string>{"game"});
  EXPECT_EQ(sandbox->LastRequest("video")->request.Extra("npa"), "0");
  EXPECT_EQ(sandbox->LastRequest("video")->format, AdFormat::Rewarded);
}

// Handlers run in the order they were added. The first one destroys the ad while its event is
// being delivered, so "second" must not be called and delivery must not touch the ad again.
TEST_F(Ads, ADestroyedAdHearsNothingMoreEvenFromItsOwnHandlers) {
  sandbox->SetLoadFrames(0);
  auto ad = std::make_unique<InterstitialAd>("inter");
  ad->OnAdLoaded += [&] {
    events.push_back("first");
    ad.reset();  // the game drops the ad inside its own event
  };
  ad->OnAdLoaded += Note("second");
  ad->LoadAd(AdRequest{});
  Frames(2);
  EXPECT_EQ(events, Events{"first"});

  InterstitialAd pending("inter");
  Watch(pending);
  pending.LoadAd(AdRequest{});
  // The object lives on, but its pending load is dropped, so the watched ad adds nothing to
  // `events`.
  pending.Destroy();
  Frames(2);
  EXPECT_EQ(events, Events{"first"});
  EXPECT_FALSE(pending.IsLoading());
}

TEST_F(Ads, AHandlerThatThrowsIsLoggedAndTheNextOneRuns) {
  sandbox->SetLoadFrames(0);
  InterstitialAd ad("inter");
  ad.OnAdLoaded += [] { throw std::runtime_error("boom"); };
  ad.OnAdLoaded += Note("after");
  ad.LoadAd(AdRequest{});
  Frames(1);
  EXPECT_EQ(events, Events{"after"});
  // The entry names the event and carries the exception's text, and the throw does not keep
  // "after" from being noted.
  EXPECT_EQ(LogCount("exception in ad event OnAdLoaded handler: boom"), 1u);
}

TEST_F(Ads, InitializationCompletesOnALaterFrameAndAdaptersKeepTheirConsent) {
  bool done = false;
  MobileAds::SetAppPauseOnBackground(true);
  // The callback writes to a local, and `done` becomes true only if the status lists exactly four
  // adapters.
  MobileAds::Initialize([&](const InitializationStatus& s) { done = s.adapters.size() == 4; });
  MediationAdapter::For(MediationPartner::First).Initialize();
  MediationAdapter::For(MediationPartner::First).SetUserConsent(false);
  MediationAdapter::For(MediationPartner::Fourth).SetGdprApplies(true);
  MediationAdapter::For(MediationPartner::Fourth).SetConsentString("0");
  EXPECT_TRUE(sandbox->InitializeCalled());
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(sandbox->Initialized());
  EXPECT_TRUE(sandbox->AppPauseOnBackground());
  EXPECT_TRUE(sandbox->Adapter(MediationPartner::First).Initialized());
  // An empty optional is not equal to false, so this passes only if consent was really refused.
  // The Second adapter, never told anything, has no value at all.
  EXPECT_EQ(sandbox->Adapter(MediationPartner::First).UserConsent(), false);
  EXPECT_FALSE(sandbox->Adapter(MediationPartner::Second).UserConsent().has_value());
  EXPECT_EQ(sandbox->Adapter(MediationPartner::Fourth).GdprApplies(), true);
  EXPECT_EQ(sandbox->Adapter(MediationPartner::Fourth).ConsentString(), "0");
}

TEST_F(Ads, AdsOutliveTheirEngineQuietly) {
  auto ad = std::make_unique<RewardedAd>("video");
  ad->LoadAd(AdRequest{});
  // Destroys the engine while a load is pending. From here on `sandbox` must not be used, and the
  // ad's calls and its destructor have to work without an engine.
  engine.reset();
  ad->LoadAd(AdRequest{});
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded());
  ad.reset();
}

}  // namespace
