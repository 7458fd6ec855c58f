// The level script's timed frame: info message, objective with the start
// event, custom events, and the completion path.
#include <gtest/gtest.h>

#include "levels_fixture.h"

using namespace engine;
using namespace levels_test;

namespace {

// S() finds the script of level 0, which is the level played because SetUp selects 0. It needs
// LoadGameplay to have run.
struct Script : Gameplay {
  CustomSceneManager& S() { return At("/Level0").Require<CustomSceneManager>(); }
  // Game seconds at time scale 1, in 1/50 s frames.
  void Game(double seconds) { E().Advance(seconds, 0.02f); }
};

// The steps add up to 2.9, 3.1, 7.9 and 8.2 s, one on each side of the two moments, 3 s and 3 + 5
// = 8 s. The objective also freezes the game, so nothing timed in game seconds goes on after it.
TEST_F(Script, InfoMessageAfterThreeSecondsThenTheObjectiveAndStartEventFiveSecondsLater) {
  LoadGameplay();
  Game(2.9);
  EXPECT_FALSE(Shown("/Canvas/Message"));
  Game(0.2);
  EXPECT_TRUE(Shown("/Canvas/Message"));
  EXPECT_EQ(TextAt("/Canvas/Message/Text"), "info 0");
  Game(4.8);
  EXPECT_FALSE(Shown("/Canvas/Objective"));
  EXPECT_EQ(Take(), Lines{});
  Game(0.3);
  EXPECT_TRUE(Shown("/Canvas/Objective"));
  EXPECT_EQ(TextAt("/Canvas/Objective/Text"), "goal 0");
  EXPECT_EQ(Scale(), 0);
  EXPECT_EQ(Take(), Lines{"log.Say start0"});
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(Script, MissionCompleteShowsTheMessageAtOnceAndCompletesTheLevelFiveSecondsLater) {
  LoadGameplay();
  S().MissionComplete();
  EXPECT_TRUE(Shown("/Canvas/Message"));
  EXPECT_EQ(TextAt("/Canvas/Message/Text"), "well done 0");
  EXPECT_EQ(Take(), Lines{"log.Say complete0"});
  Game(4.9);
  EXPECT_FALSE(M().isLevelComplete);
  Game(0.2);
  EXPECT_TRUE(M().isLevelComplete);
}

// The message and the complete event do not wait for the clock; only the five seconds before
// completion do.
TEST_F(Script, MissionCompleteWhileFrozenWaitsForTimeToRunBeforeCompleting) {
  LoadGameplay();
  E().GetTime().SetTimeScale(0);
  S().MissionComplete();
  EXPECT_EQ(Take(), Lines{"log.Say complete0"});
  Real(20);
  EXPECT_FALSE(M().isLevelComplete);
  E().GetTime().SetTimeScale(1);
  Game(5.1);
  EXPECT_TRUE(M().isLevelComplete);
}

TEST_F(Script, CustomEventsFireFromTheTimedCallWithTheIndexReadWhenItRuns) {
  LoadGameplay("", R"("customEvents": [)" + Says("zero") + ", " + Says("one") + "]");
  S().InvokeCustomEvent(0);
  EXPECT_EQ(Take(), Lines{}) << "never inside the call, even with no delay";
  Frames(1);
  EXPECT_EQ(Take(), Lines{"log.Say zero"});
  S().waitBeforeCustomEvent = 1;
  S().InvokeCustomEvent(0);
  Game(0.5);
  // Both timed calls read the same stored index. This second call overwrites 0 with 1 before the
  // first is due, so the calls at 1 s and 1.5 s both fire "one".
  S().InvokeCustomEvent(1);
  Game(1.1);
  EXPECT_EQ(Take(), (Lines{"log.Say one", "log.Say one"}));
}

// The fixture gives the level scripts no custom events by default, so even index 0 is out of
// range.
TEST_F(Script, ACustomEventIndexOutsideTheListIsReportedNotACrash) {
  LoadGameplay();
  S().InvokeCustomEvent(0);
  Frames(2);
  EXPECT_EQ(Errors(), 1u);
  EXPECT_NE(LastError().find("InvokeEvent"), std::string::npos) << LastError();
}

// The extra script writes to the same message box as level 0. Its one-second wait puts "hello"
// there before the level's own text arrives at 3 s.
TEST_F(Script, AMissionLevelScriptRunsTheSameFrame) {
  LoadGameplay("", "", R"({"name": "Extra", "components": [{"type": "Mission", "infoMessageText": "hello",
      "waitBeforeInfoMessage": 1}]})");
  Game(1.1);
  EXPECT_EQ(TextAt("/Canvas/Message/Text"), "hello");
}

}  // namespace
