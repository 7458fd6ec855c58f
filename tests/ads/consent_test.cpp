#include <gtest/gtest.h>

#include "ads/mediation_settings.h"
#include "ads/user_consent_manager.h"
#include "game/register.h"
#include "platform/ads/ads_sandbox.h"
#include "support/fixture.h"

namespace {

struct Consent : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
  }
};

// Loaded from a file, the scene has no build index: it is a later scene.
TEST_F(Consent, OutsideTheFirstSceneItShowsThePrivacyButtonAndNeverStartsAdsOrLoads) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Menu", "objects": [
      {"name": "Ads", "components": [{"type": "AdsPlugin"}]},
      {"name": "Terms", "active": false}, {"name": "Privacy", "active": false}, {"name": "Back"},
      {"name": "M", "components": [{"type": "UserConsentManager", "TermsPanel": "/Terms",
        "PrivacyButton": "/Privacy", "Background": "/Back"}]}]})"));
  Frames(1);
  EXPECT_TRUE(Find("/Privacy")->ActiveSelf());
  EXPECT_FALSE(Find("/Back")->ActiveSelf());
  EXPECT_FALSE(Find("/Terms")->ActiveSelf());

  // An answer given there is stored and used by the next requests at once;
  // nothing else happens.
  MediationSettings::userConsent = false;
  // The panel is inactive in this scene, so it is opened by hand to show that the answer closes
  // it.
  Find("/Terms")->SetActive(true);
  E().FindObjectOfType<UserConsentManager>()->OnClickYes();
  EXPECT_FALSE(Find("/Terms")->ActiveSelf());
  EXPECT_TRUE(MediationSettings::userConsent);
  EXPECT_EQ(E().Settings().GetInt("userConsent"), 1);
  EXPECT_EQ(E().Settings().GetInt("TermsShown"), 1);
  // Longer than the 1 + 5 seconds the first scene takes to start ads and move on, so nothing can
  // still be pending.
  E().Advance(10);
  EXPECT_FALSE(E().GetSystem<engine::AdsSandbox>()->InitializeCalled());
  EXPECT_EQ(LogCount("Init"), 0u);
  EXPECT_EQ(E().Scenes().ActiveScene()->Name(), "Menu");
}

TEST_F(Consent, YesInTheFirstSceneStartsTheAdLayerASecondLaterAndTheNextSceneFiveAfter) {
  ASSERT_TRUE(E().Scenes().LoadSceneNow("Consent"));
  Frames(1);
  auto* sandbox = E().GetSystem<engine::AdsSandbox>();
  E().FindObjectOfType<UserConsentManager>()->OnClickYes();
  // Brackets the one-second delay: nothing at 0.95 s, started by 1.05 s.
  E().Advance(0.95);
  EXPECT_FALSE(sandbox->InitializeCalled());
  E().Advance(0.1);
  EXPECT_TRUE(sandbox->InitializeCalled());
  ASSERT_FALSE(sandbox->Requests().empty());
  EXPECT_EQ(sandbox->Requests().front().request.Extra("npa"), "0");
  // Brings the total to 5.9 s, just short of 1 + 5; the last 0.1 s completes it.
  E().Advance(4.85);
  EXPECT_EQ(E().Scenes().ActiveScene()->BuildIndex(), 0);
  E().Advance(0.1);
  EXPECT_EQ(E().Scenes().ActiveScene()->BuildIndex(), 1);
}

// The start-up bar's measure: how far the first scene has got toward the
// next one, from the start of its wait (a stored answer at start, or the
// answer) to the load; nothing on its way (the question waits, or a later
// scene's privacy answer) is -1.
TEST_F(Consent, TheProgressRunsFromTheStartOfTheWaitToTheLoadOfTheNextScene) {
  struct Case {
    bool stored;  // a later run: the answer is in the store
    bool answer;  // the question is answered at once
    double at;    // seconds after the wait began
    float progress;
  };
  const Case cases[] = {
      {false, false, 3, -1},  // the question waits
      {true, false, 0, 0},   {true, false, 3.5, 0.5}, {true, false, 6.9, 6.9f / 7},
      {false, true, 0, 0},   {false, true, 3, 0.5},   {false, true, 5.9, 5.9f / 6},
  };
  for (const Case& c : cases) {
    engine.reset();
    SetUp();
    if (c.stored) E().Settings().SetInt("TermsShown", 1);
    ASSERT_TRUE(E().Scenes().LoadSceneNow("Consent"));
    Frames(1);
    auto* m = E().FindObjectOfType<UserConsentManager>();
    if (c.answer) m->OnClickNo();
    E().Advance(c.at);
    EXPECT_NEAR(m->ProgressToNextScene(), c.progress, 0.01) << c.stored << c.answer << " at " << c.at;
  }
}

}  // namespace
