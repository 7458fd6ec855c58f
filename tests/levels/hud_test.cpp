// The HUD: objective setter registration, the progress fill, the fade
// image, delayed switching and the message box.
#include <gtest/gtest.h>

#include "levels/image_fade.h"
#include "levels/message.h"
#include "levels/objective_setter.h"
#include "levels/slider_and_message_manager.h"
#include "levels_fixture.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

using namespace engine;
using namespace levels_test;

namespace {

// H() reads the static instance and Fill() looks up the scene, so both need LoadGameplay first.
// Game() steps in 0.02 s frames and counts game seconds only while the time scale is 1.
struct Hud : Gameplay {
  SliderAndMessageManager& H() { return *SliderAndMessageManager::instance; }
  Slider& Fill() { return At("/Canvas/Slider").Require<Slider>(); }
  void Game(double seconds) { E().Advance(seconds, 0.02f); }
};

// The spare setter points at the pause panel and the ad text. If it took over the static instance,
// the objective would turn up there and not on the HUD's own panel.
TEST_F(Hud, ASecondObjectiveSetterRemovesItsOwnObjectAndTheFirstKeepsWorking) {
  LoadGameplay("", "", R"({"name": "Spare", "components": [{"type": "ObjectiveSetter",
      "objectivePanel": "/Canvas/Pause", "objectiveText": "/Canvas/AdTimer/Text"}]})");
  Frames(1);
  EXPECT_EQ(Find("/Spare"), nullptr);
  ObjectiveSetter::instance->SetObjective("find the nurse");
  EXPECT_EQ(TextAt("/Canvas/Objective/Text"), "find the nurse");
  EXPECT_TRUE(Shown("/Canvas/Objective"));
  EXPECT_EQ(Scale(), 0);
}

TEST_F(Hud, AFillReachingTheTopHidesAndEmptiesTheSliderAndMarksItFilled) {
  LoadGameplay();
  EXPECT_FALSE(H().isSliderFilled);
  H().FillTheSlider(true);
  Game(1.5);
  EXPECT_NEAR(Fill().Value(), 0.75f, 0.02f);
  EXPECT_FALSE(H().isSliderFilled);
  Game(0.6);
  EXPECT_TRUE(H().isSliderFilled);
  // The filled flag is what remains of a finished fill, because the slider itself is already back
  // at 0 and hidden.
  EXPECT_EQ(Fill().Value(), 0);
  EXPECT_FALSE(Shown("/Canvas/Slider"));
}

TEST_F(Hud, FillingStandsStillWhileFrozenStopsWhereItIsAndTwoFillsAddTwice) {
  LoadGameplay();
  H().FillTheSlider(true);
  Game(0.4);
  float before = Fill().Value();
  E().GetTime().SetTimeScale(0);
  Real(2);
  EXPECT_EQ(Fill().Value(), before);
  E().GetTime().SetTimeScale(1);
  H().FillTheSlider(false);
  Game(1);
  EXPECT_EQ(Fill().Value(), before) << "stopped, not reset";
  // Each start adds its own running fill instead of replacing the earlier one. Two fills at 0.5
  // per second over 0.4 s add 0.4, where one would add 0.2.
  H().FillTheSlider(true);
  H().FillTheSlider(true);
  Game(0.4);
  EXPECT_NEAR(Fill().Value() - before, 0.4f, 0.03f);
}

// With a rate of 0 the value never reaches the top, so the slider must stay visible and the flag
// unset.
TEST_F(Hud, ANoughtRateNeverFills) {
  LoadGameplay();
  H().sliderFillRate = 0;
  H().FillTheSlider(true);
  Game(30);
  EXPECT_FALSE(H().isSliderFilled);
  EXPECT_TRUE(Shown("/Canvas/Slider"));
}

// The image stays opaque for 1.5 s and then fades over three. At 1.4 + 1.6 = 3 s it is half faded,
// and it is switched off 2 s into the fade, before the alpha reaches 0.
TEST_F(Hud, TheFadeImageFadesOutAndGoesAwayAndShowsAgainWhenReenabled) {
  LoadGameplay("", "", R"({"name": "Cover", "active": false, "components": [{"type": "RectTransform"},
      {"type": "Image"}, {"type": "ImageFade", "image": "/Cover"}]})");
  Image& image = At("/Cover").Require<Image>();
  // Two rounds take 7.2 game seconds. That stays below the 8 s at which the level script's
  // objective freezes the game, so a longer round would stall the fade.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    At("/Cover").SetActive(true);
    EXPECT_FLOAT_EQ(image.CanvasAlpha(), 1);
    Game(1.4);
    EXPECT_FLOAT_EQ(image.CanvasAlpha(), 1);
    Game(1.6);  // 1.5 s into the three-second fade
    EXPECT_NEAR(image.CanvasAlpha(), 0.5f, 0.05f);
    EXPECT_TRUE(Shown("/Cover"));
    Game(0.6);  // 2 s after the fade began
    EXPECT_FALSE(Shown("/Cover"));
  }
}

TEST_F(Hud, TheFadeImageWaitsWhileTheGameIsFrozen) {
  LoadGameplay("", "", R"({"name": "Cover", "active": false, "components": [{"type": "RectTransform"},
      {"type": "Image"}, {"type": "ImageFade", "image": "/Cover"}]})");
  E().GetTime().SetTimeScale(0);
  At("/Cover").SetActive(true);
  Real(10);
  EXPECT_TRUE(Shown("/Cover"));
  EXPECT_FLOAT_EQ(At("/Cover").Require<Image>().CanvasAlpha(), 1);
}

// The wait counts game time, so five frozen seconds switch nothing.
TEST_F(Hud, OnEnablewaitSwitchesThreeGameSecondsAfterEachEnabling) {
  LoadGameplay("", "", R"({"name": "On", "active": false}, {"name": "Off"},
      {"name": "Later", "active": false, "components": [{"type": "OnEnablewait", "On": ["/On"], "Off": ["/Off"]}]})");
  At("/Later").SetActive(true);
  E().GetTime().SetTimeScale(0);
  Real(5);
  EXPECT_FALSE(At("/On").ActiveSelf());
  E().GetTime().SetTimeScale(1);
  Game(3.1);
  EXPECT_TRUE(At("/On").ActiveSelf());
  EXPECT_FALSE(At("/Off").ActiveSelf());
  // Puts both objects back by hand, then disables and enables the component's object, which must
  // start a new three-second wait.
  At("/On").SetActive(false);
  At("/Off").SetActive(true);
  At("/Later").SetActive(false);
  At("/Later").SetActive(true);
  Game(3.1);
  EXPECT_TRUE(At("/On").ActiveSelf());
  EXPECT_FALSE(At("/Off").ActiveSelf());
}

// The animator's flag drops at once but the object stays for two more seconds, which the steps at
// 1.9 s and 2.1 s enclose.
TEST_F(Hud, TheMessageBoxFadesOutAndGoesAwayTwoSecondsLater) {
  LoadGameplay("", "", R"({"name": "Box", "components": [{"type": "Animator", "controller": "LevelsActor"},
      {"type": "Message"}]})");
  At("/Box").Require<Message>().FadeOutAndDisableMessage();
  EXPECT_FALSE(At("/Box").Require<Animator>().GetBool("FadeIn"));
  Game(1.9);
  EXPECT_TRUE(Shown("/Box"));
  Game(0.2);
  EXPECT_FALSE(Shown("/Box"));
  EXPECT_EQ(Errors(), 0u);
}

}  // namespace
