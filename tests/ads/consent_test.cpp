/*
 * Checks what the consent screen does in different scenes. Outside the first scene an answer is
 * only stored and applied to later requests; in the first scene it also starts the ad layer and
 * then the next scene, each after a delay. Both tests answer through the manager found in the
 * scene and advance the clock to see what follows.
 */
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

}  // namespace
