// The idle hand: it shows after the idle delay, goes at the first touch and
// comes back after the next idle period; it points at the first target a
// child can still use and glides to where that target goes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/event_trigger.h"
#include "platform/ui/idle_hint.h"
#include "platform/ui/image.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

// Lays out a step whose IdleHint component drives a hand that lies outside the step. Load has to
// come before the other helpers, since they look objects up by path in the loaded scene.
struct IdleHintTest : UiTest {
  // A tool at (200, 200), two targets at (600, 400) and (900, 400), a
  // message panel, and the hand, all on one overlay canvas.
  void Load(const std::string& hintFields, bool panelShown = false) {
    // hintFields is pasted in after a comma, so it must hold at least one JSON field and must not
    // end in a comma itself.
    const std::string hint =
        R"({"type": "IdleHint", "hand": "/Canvas/Hand", "delay": 3, "offset": [10, -40], )" + hintFields + "}";
    // Children are placed relative to the step's centre at (640, 360): the tool at (-440, -160)
    // lands on (200, 200). The hand starts inactive and is no raycast target, so it cannot take a
    // touch meant for the tool under it.
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
        UiObject("Step", 640, 360, 1280, 720, hint,
                 UiChild("Tool", -440, -160, 80, 160, R"({"type": "Image"}, {"type": "EventTrigger"})") + ", " +
                     UiChild("TargetA", -40, 40, 40, 40, R"({"type": "Image"})") + ", " +
                     UiChild("TargetB", 260, 40, 40, 40, R"({"type": "Image"})")) +
        ", " +
        UiObject("Panel", 640, 600, 400, 100, R"({"type": "Image"})", "",
                 std::string(R"("active": )") + (panelShown ? "true" : "false") + ", ") +
        ", " +
        UiObject("Hand", 0, 0, 70, 90, R"({"type": "Image", "raycastTarget": false})", "", R"("active": false, )")))));
  }
  IdleHint& Hint() { return *Find("/Canvas/Step")->GetComponent<IdleHint>(); }
  bool HandShown() { return Find("/Canvas/Hand")->ActiveSelf(); }
  Vec2 HandAt() { return Find("/Canvas/Hand")->GetTransform().Position().xy(); }
  // Rounds to whole frames of 1/60 s, so 2.9 s is 174 frames and 0.2 s is 12; truncation could
  // drop a frame when the float product falls just short.
  void Seconds(float s) { Frames(int(std::lround(s * 60))); }
};

TEST_F(IdleHintTest, ShowsAfterTheIdleDelayAndGoesAtTheFirstTouch) {
  Load(R"("targets": ["/Canvas/Step/Tool"])");
  Frames(1);
  // With the frame before it this makes 175 frames, about 2.92 s and just under the delay of 3;
  // the 12 frames that follow pass it.
  Seconds(2.9f);
  EXPECT_FALSE(HandShown()) << "before the delay";
  Seconds(0.2f);
  ASSERT_TRUE(HandShown()) << "after the delay";
  EXPECT_NEAR(HandAt().x, 210, 0.01);  // the tool's centre plus the offset
  EXPECT_NEAR(HandAt().y, 160, 0.01);

  Pointer(PointerEventType::Down, {1000, 100});  // a touch anywhere, not on the tool
  Frames(1);
  EXPECT_FALSE(HandShown()) << "gone at the first touch";
  // Longer than the delay, so a hint that kept counting under a held finger would show the hand
  // here.
  Seconds(5);
  EXPECT_FALSE(HandShown()) << "held: the child is busy";
  Up({1000, 100});
  Seconds(2.9f);
  EXPECT_FALSE(HandShown()) << "a whole idle period again after the release";
  Seconds(0.2f);
  EXPECT_TRUE(HandShown()) << "back while the step still waits";
}

TEST_F(IdleHintTest, AClickWithinOneFrameCountsAsATouch) {
  Load(R"("targets": ["/Canvas/Step/Tool"])");
  Seconds(3.5f);
  ASSERT_TRUE(HandShown());
  Pointer(PointerEventType::Down, {50, 50});
  // Both events wait for the same frame, after which no pointer is held; the touch has to be
  // noticed from the events, not from the state they leave behind.
  Pointer(PointerEventType::Up, {50, 50});
  Frames(1);
  EXPECT_FALSE(HandShown());
}

TEST_F(IdleHintTest, CountsScaledTimeUnlessToldToIgnoreIt) {
  struct Case {
    const char* fields;
    bool shown;
  } cases[] = {{R"("targets": ["/Canvas/Step/Tool"])", false},
               {R"("targets": ["/Canvas/Step/Tool"], "ignoreTimeScale": true)", true}};
  for (const auto& c : cases) {
    Load(c.fields);
    E().GetTime().SetTimeScale(0);  // paused
    // At scale 0 scaled time stands still; these 240 frames are 4 s of real time, enough only for
    // the hint that ignores the scale.
    Seconds(4);
    EXPECT_EQ(HandShown(), c.shown) << c.fields;
    E().GetTime().SetTimeScale(1);
  }
}

TEST_F(IdleHintTest, AMessageToReadFirstHoldsTheWait) {
  Load(R"("targets": ["/Canvas/Step/Tool"], "waitWhileActive": ["/Canvas/Panel"])", true);
  // More than three delays long. If this time were kept, the hand would show as soon as the panel
  // goes.
  Seconds(10);
  EXPECT_FALSE(HandShown());
  Find("/Canvas/Panel")->SetActive(false);
  Seconds(2.9f);
  EXPECT_FALSE(HandShown()) << "the idle time starts when the message goes";
  Seconds(0.2f);
  EXPECT_TRUE(HandShown());
}

TEST_F(IdleHintTest, GlidesFromTheToolToTheFirstTargetLeftAndBack) {
  Load(R"("targets": ["/Canvas/Step/Tool"], "dragTo": ["/Canvas/Step/TargetA", "/Canvas/Step/TargetB"],
          "glideSeconds": 1)");
  Seconds(3.05f);
  ASSERT_TRUE(HandShown());
  EXPECT_NEAR(HandAt().x, 210, 0.01) << "resting on the tool";
  // Now about 1.25 s after the hand appeared, 0.75 s into the glide; at even speed x would be 210
  // + 0.75 * 400 = 510.
  Seconds(1.2f);  // 0.5 s rest, 1 s glide: most of the way
  EXPECT_GT(HandAt().x, 500);
  Seconds(0.5f);
  EXPECT_NEAR(HandAt().x, 610, 0.01) << "resting on the first target";
  EXPECT_NEAR(HandAt().y, 360, 0.01);
  // This step is shorter than a glide, so the hand must have jumped back to the tool, not slid
  // there.
  Seconds(0.4f);
  EXPECT_NEAR(HandAt().x, 210, 0.01) << "and from the tool again";

  // The first target gone (faded out): the hand shows the way to the next.
  Find("/Canvas/Step/TargetA")->GetComponent<Image>()->color.a = 0;
  // An active image with alpha 0 no longer counts as a target. The choice is made when asked, with
  // no frame run in between.
  EXPECT_EQ(Hint().CurrentDropPlace(), Find("/Canvas/Step/TargetB"));
  Find("/Canvas/Step/TargetB")->SetActive(false);
  EXPECT_EQ(Hint().CurrentDropPlace(), nullptr);
}

TEST_F(IdleHintTest, PairsTargetsWithTheirDropPlacesAndSkipsPiecesNoLongerTakingInput) {
  Load(R"("targets": ["/Canvas/Step/Tool", "/Canvas/Step/TargetA"],
          "dragTo": ["/Canvas/Step/TargetB", "/Canvas/Panel"])");
  EXPECT_EQ(Hint().CurrentTarget(), Find("/Canvas/Step/Tool"));
  // With as many drop places as targets the lists pair by index: Tool goes with TargetB, TargetA
  // with the panel.
  EXPECT_EQ(Hint().CurrentDropPlace(), Find("/Canvas/Step/TargetB"));
  // A placed piece has its trigger list switched off: the next piece counts.
  Find("/Canvas/Step/Tool")->GetComponent<EventTrigger>()->SetEnabled(false);
  EXPECT_EQ(Hint().CurrentTarget(), Find("/Canvas/Step/TargetA"));
  EXPECT_EQ(Hint().CurrentDropPlace(), nullptr) << "its drop place is hidden";
}

TEST_F(IdleHintTest, NothingLeftToUseShowsNothingAndLeavingTheStepHidesTheHand) {
  Load(R"("targets": ["/Canvas/Step/Tool"])");
  Seconds(3.5f);
  ASSERT_TRUE(HandShown());
  Find("/Canvas/Step/Tool")->SetActive(false);
  Frames(1);
  EXPECT_FALSE(HandShown()) << "no target left";
  Find("/Canvas/Step/Tool")->SetActive(true);
  Seconds(3.5f);
  ASSERT_TRUE(HandShown());
  Find("/Canvas/Step")->SetActive(false);
  // Checked without running a frame: the hand is not a child of the step, so the hint has to hide
  // it at the moment the step is deactivated.
  EXPECT_FALSE(HandShown()) << "the step is over";
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(IdleHintTest, AHandInsideItsStepGoesWithIt) {
  ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
      UiObject("Step", 640, 360, 1280, 720,
               R"({"type": "IdleHint", "hand": "/Canvas/Step/Hand", "targets": ["/Canvas/Step/Tool"], "delay": 1})",
               UiChild("Tool", 0, 0, 80, 80, R"({"type": "Image"})") + ", " +
                   UiObject("Hand", 0, 0, 70, 90, R"({"type": "Image", "raycastTarget": false})", "",
                            R"("active": false, )"))))));
  Seconds(1.5f);
  ASSERT_TRUE(Find("/Canvas/Step/Hand")->ActiveSelf());
  Find("/Canvas/Step")->SetActive(false);
  Frames(1);
  Find("/Canvas/Step")->SetActive(true);
  Frames(1);
  // ActiveSelf reads the hand's own flag, not the step's. Left set, it would bring the hand back
  // together with the step.
  EXPECT_FALSE(Find("/Canvas/Step/Hand")->ActiveSelf()) << "a step shown again waits a whole idle period";
  Seconds(1.1f);
  EXPECT_TRUE(Find("/Canvas/Step/Hand")->ActiveSelf());
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(IdleHintTest, AMissingHandIsReportedOnce) {
  ASSERT_TRUE(LoadSceneText(UiScene(
      OverlayCanvas(UiObject("Step", 640, 360, 100, 100,
                             R"({"type": "Image"}, {"type": "IdleHint", "targets": ["/Canvas/Step"], "delay": 1})")))));
  Seconds(3);
  // With a delay of 1 s the hint is due for about 2 s of frames, yet one log line is expected, not
  // one per frame.
  EXPECT_EQ(LogCount("IdleHint on /Canvas/Step has no hand to show"), 1u);
}

}  // namespace
