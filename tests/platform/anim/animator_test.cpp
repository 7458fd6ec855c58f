/*
 * Plays the "Door" and "OneShot" controllers on small scenes written as JSON text and checks the
 * animator's states, parameters and calls. The tests load a scene, set parameters or call
 * handlers, run some frames and then compare the current state. A frame lasts 0.1 s, so a frame
 * count stands for an exact time in a clip. Calls() holds what the listeners on the object heard,
 * in order, and LogCount tells how often a message was logged.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/anim/anim_fixture.h"

using namespace engine;
using anim_test::AnimTest;
using anim_test::Calls;
using anim_test::Tint;

namespace {

// The listeners differ in their "state": one with a state hears that state alone, the one without
// hears them all, and the disabled one must stay silent. The text has to start with the array's
// "[", since a later test skips exactly that character to join this scene to another.
const char* kDoor = R"([{"name": "Door", "components": [
  {"type": "Tint"}, {"type": "Receiver"},
  {"type": "StageListener", "label": "closed", "state": "Closed"},
  {"type": "StageListener", "label": "open", "state": "Open"},
  {"type": "StageListener", "label": "off", "state": "Open", "enabled": false},
  {"type": "StageListener", "label": "all"},
  {"type": "Animator", "controller": "Door"}]}])";

TEST_F(AnimTest, TriggerIsConsumedOnlyByTheTransitionThatUsesIt) {
  ASSERT_TRUE(Load(kDoor));
  auto* a = Get<Animator>("/Door");
  Run(1);
  a->SetTrigger("Off");
  a->SetTrigger("Kick");  // no transition reads it
  Run(1);
  EXPECT_EQ(a->CurrentStateName(), "Gone");
  // Both triggers were set before the same frame, but only the one that led to "Gone" is cleared.
  EXPECT_FALSE(a->GetBool("Off"));
  EXPECT_TRUE(a->GetBool("Kick"));
  // "Any" does not restart the state it leads to, so this one waits.
  a->SetTrigger("Off");
  Run(1);
  EXPECT_TRUE(a->GetBool("Off"));
  // A trigger that waits for a transition can be withdrawn by hand; no state change is needed to
  // clear it.
  a->ResetTrigger("Off");
  EXPECT_FALSE(a->GetBool("Off"));
}

TEST_F(AnimTest, ConditionsAnyStateAndExitTimeDriveTheStates) {
  ASSERT_TRUE(Load(kDoor));
  auto* a = Get<Animator>("/Door");
  struct Step {
    std::function<void(Animator&)> act;
    int frames;
    const char* state;
  };
  auto none = [](Animator&) {};
  // The rows share one animator, so each starts from the state and parameters the row before left
  // behind. "open" set in the fourth row is still true in the last one, which is why that row
  // needs no action.
  const Step steps[] = {
      {none, 1, "Closed"},  // the default state
      {[](Animator& x) { x.SetBool("open", true); }, 1, "Open"},
      {[](Animator& x) { x.SetBool("open", false); }, 1, "Closed"},
      {[](Animator& x) { x.SetBool("open", true); }, 1, "Open"},
      {[](Animator& x) { x.SetTrigger("Off"); }, 1, "Gone"},       // "Any" leaves Open too
      {[](Animator& x) { x.SetInteger("level", 2); }, 3, "Gone"},  // not greater than 2
      {[](Animator& x) { x.SetInteger("level", 3); }, 1, "Ended"},
      {none, 9, "Ended"},   // 0.9 of its 1 s clip
      {none, 1, "Closed"},  // exit time 1 reached; "open" is still true...
      {none, 1, "Open"},    // ...so the next frame opens again
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(i++));
    s.act(*a);
    Run(s.frames);
    EXPECT_EQ(a->CurrentStateName(), s.state);
  }
}

TEST_F(AnimTest, StateBehavioursHearEnterAndExitInOrderFromTheDefaultStateOn) {
  ASSERT_TRUE(Load(kDoor));
  auto* a = Get<Animator>("/Door");
  Run(1);
  a->SetBool("open", true);
  Run(1);
  a->Play("Gone");
  Run(1);
  // On a change, the listeners of the old state report their exit before those of the new state
  // report the entry, and within each group they follow the order of the components. "off" appears
  // nowhere because its listener is disabled.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"closed enter Closed", "all enter Closed",                       // start
                                               "closed exit", "all exit", "open enter Open", "all enter Open",  // open
                                               "open exit", "all exit", "all enter Gone"}));                    // Play
}

TEST_F(AnimTest, SpeedScalesThePaceAndTimeScaleZeroFreezesIt) {
  struct Case {
    float speed, timeScale;
    const char* mode;
    double normalized;
  };
  // The expected value is 1 s x speed x time scale over the 1 s clip: speed 2 at scale 0.25 gives
  // 0.5. In the last row the scale is 0 too, but unscaled time ignores it, so the clip gets to its
  // end.
  const Case cases[] = {
      {1, 1, "normal", 1.0}, {0.5f, 1, "normal", 0.5},    {2, 0.25f, "normal", 0.5},
      {1, 0, "normal", 0.0}, {1, 0, "unscaledTime", 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.speed) + " x " + std::to_string(c.timeScale) + " " + c.mode);
    Restart();
    ASSERT_TRUE(Load(R"([{"name": "A", "components": [{"type": "Tint"}, {"type": "Receiver"},
      {"type": "Animator", "controller": "OneShot", "speed": )" +
                     std::to_string(c.speed) + R"(, "updateMode": ")" + c.mode + R"("}]}])"));
    // The scale is set before the first frame, so all ten frames run under it.
    E().GetTime().SetTimeScale(c.timeScale);
    Run(10);  // 1 s of real time
    EXPECT_NEAR(Get<Animator>("/A")->NormalizedTime(), c.normalized, 1e-5);
    EXPECT_NEAR(Get<Tint>("/A")->fillAmount, c.normalized, 1e-5);
  }
}

TEST_F(AnimTest, UnknownParameterLogsOnceAndChangesNothing) {
  ASSERT_TRUE(Load(kDoor));
  auto* a = Get<Animator>("/Door");
  for (int i = 0; i < 3; ++i) a->SetTrigger("Back");
  // A setter of the wrong type is refused and logged, and the bool keeps its value, as checked
  // below.
  a->SetFloat("open", 1);  // a bool, not a float
  EXPECT_EQ(LogCount("SetTrigger: no parameter 'Back'"), 1u);
  EXPECT_EQ(LogCount("parameter 'open' is a bool, not a float"), 1u);
  EXPECT_FALSE(a->GetBool("open"));
  EXPECT_EQ(a->GetInteger("level"), 2);  // the default from the data
}

TEST_F(AnimTest, SceneDataCallsTheAnimatorHandlers) {
  // The button's object ends in a comma and kDoor + 1 leaves out the door's opening bracket, so
  // the two texts form a single array that kDoor's own "]" closes.
  ASSERT_TRUE(Load(std::string(R"([{"name": "Button", "components": [{"type": "Pusher", "onPress": [
      {"target": "/Door#Animator", "method": "SetBoolTrue", "arg": "open"},
      {"target": "/Door#Animator", "method": "SetTrigger", "arg": "Kick"},
      {"target": "/Door#Animator", "method": "Play", "arg": "Gone"},
      {"target": "/Door#Animator", "method": "SetEnabled", "arg": false}]}]},)") +
                   (kDoor + 1)));
  auto* a = Get<Animator>("/Door");
  Run(1);
  // One press runs the four entries. The last one disables the animator, so the state that "Play"
  // asked for is checked only after it is enabled again and a frame has run.
  Get<anim_test::Pusher>("/Button")->Press();
  EXPECT_TRUE(a->GetBool("open"));
  EXPECT_TRUE(a->GetBool("Kick"));
  EXPECT_FALSE(a->Enabled());
  a->SetEnabled(true);
  Run(1);
  EXPECT_EQ(a->CurrentStateName(), "Gone");
}

}  // namespace

namespace {

// A panel that closes with an animation must open fresh the next time its
// object is shown; a paused component goes on where it stopped.
TEST_F(AnimTest, ReactivatingTheObjectRestartsTheDefaultStateButReenablingDoesNot) {
  ASSERT_TRUE(Load(kDoor));
  auto* a = Get<Animator>("/Door");
  Run(1);
  a->SetBool("open", true);
  Run(1);
  ASSERT_EQ(a->CurrentStateName(), "Open");
  // Switching only the component off and on keeps both the state and the "open" parameter.
  a->SetEnabled(false);
  a->SetEnabled(true);
  Run(1);
  EXPECT_EQ(a->CurrentStateName(), "Open");
  Find("/Door")->SetActive(false);
  Find("/Door")->SetActive(true);
  Run(1);
  EXPECT_EQ(a->CurrentStateName(), "Closed");
  // The state alone would not prove a full restart: with "open" still true the first frame could
  // show "Closed" as well, and the door would open one frame later.
  EXPECT_FALSE(a->GetBool("open"));
}

}  // namespace
