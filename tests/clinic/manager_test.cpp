// The treatment scene's manager, the level list and the lock overlays.
#include <gtest/gtest.h>

#include "clinic/level_lock.h"
#include "clinic/level_manager.h"
#include "clinic/level_selection.h"
#include "clinic/ui_manager.h"
#include "late_steps_fixture.h"

using namespace engine;
using namespace late_steps_test;

namespace {

// Checks the treatment scene's manager, the level list, the lock overlays and level loading.
// LoadManager builds a scene with panels, sounds and fade wired to the manager, while the list and
// overlay tests use the shorter Load. Manager calls start delays that run as frames advance, so
// tests step to just before and just after the due time and then read panels, time scale and
// stored settings. Settings outlast a second load within one engine, and a level end leaves the
// time scale at 0, so the order of loads and resets matters.
struct Manager : LateSteps {
  // A complete manager: objective panel with its closing animation and OK
  // button, both end panels, sounds and the closing fade.
  void LoadManager(const std::string& extra = "") {
    ASSERT_TRUE(LoadSceneText(R"({"name": "Clinic", "assets": ["audio.assets.json", "clinic.assets.json"],
      "objects": [
        {"name": "Manager", "components": [{"type": "UIManager",
          "LvlCompletePanel": "/Canvas/Complete", "LvlFailPanel": "/Canvas/Fail",
          "ObjectivePanel": "/Canvas/Objective", "OkBtn": "/Canvas/Objective/Ok",
          "GPSound": "/Music", "LvlFailSound": "/FailSound", "LvlCompleteSOund": "/CompleteSound",
          "LastFade": "/Canvas/Fade", "ObjText": "/Canvas/Objective/Text"}]},
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "MusicLoop", "loop": true}]},
        {"name": "FailSound", "components": [{"type": "AudioSource", "clip": "Chime", "playOnAwake": false}]},
        {"name": "CompleteSound", "components": [{"type": "AudioSource", "clip": "Chime", "playOnAwake": false}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
          {"name": "Objective", "components": [{"type": "RectTransform"},
             {"type": "Animator", "controller": "MessagePanel"}], "children": [
             {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "first"}]},
             {"name": "Ok", "components": [{"type": "RectTransform"}]}]},
          {"name": "Complete", "active": false, "components": [{"type": "RectTransform"}]},
          {"name": "Fail", "active": false, "components": [{"type": "RectTransform"}]},
          {"name": "Fade", "active": false, "components": [{"type": "RectTransform"}]})" +
                              extra + "]}]}"))
        << E().GetLog().Lines().back().text;
    // One frame lets the manager start, which the tests rely on when they read its first objective
    // number or the settings it writes.
    Steps(1);
  }
  // Looked up on each call, so it stays right after a second LoadManager has replaced the scene.
  UIManager& M() { return Get<UIManager>("/Manager"); }
  float Scale() { return E().GetTime().TimeScale(); }
};

TEST_F(Manager, ObjectiveNumbersCountOneAtStartThenOnePerOkPress) {
  LoadManager();
  EXPECT_EQ(M().objNum, 1);
  EXPECT_EQ(UIManager::Instant.Get(), &M());
  M().OkbtnPress();
  // 30 frames are 0.6 s, past the half second the panel takes to close, so reopening it by hand
  // below is not undone by the first press.
  Steps(30);
  M().ObjectivePanel->SetActive(true);
  M().OkbtnPress();
  EXPECT_EQ(M().objNum, 3);
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(Manager, TheRateUsKeyIsWrittenOnceWithItsLogLine) {
  LoadManager();
  EXPECT_EQ(E().Settings().GetInt("rateus", -1), 0);
  EXPECT_EQ(LogCount("Rate Use Counter    0"), 1u);
  LoadManager();
  // The key from the first load is still stored, so the second start adds no line and the count
  // stays at one.
  EXPECT_EQ(LogCount("Rate Use Counter"), 1u);
}

TEST_F(Manager, OkAtTimeScaleZeroClosesThePanelHalfASecondLaterAtScaleOne) {
  LoadManager();
  E().GetTime().SetTimeScale(0);
  M().OkbtnPress();
  // The press itself restores the scale, so the closing delay can run: the panel is still open at
  // 0.48 s and gone at 0.52 s.
  EXPECT_EQ(Scale(), 1.0f);
  Steps(24);  // 0.48 s
  EXPECT_TRUE(Active("/Canvas/Objective"));
  Steps(2);
  EXPECT_FALSE(Active("/Canvas/Objective"));
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(Manager, EveryCompletionRaisesTheStoredLevelFromAbsent) {
  LoadManager();
  ASSERT_FALSE(E().Settings().HasKey("Level"));
  for (int n = 1; n <= 3; ++n) {
    // The previous pass ended with the time scale at 0, so time has to be set running again before
    // the next completion.
    E().GetTime().SetTimeScale(1);
    M().Level_Complete();
    // The level is raised at 3 s: 149 frames give 2.98 s and two more give 3.02 s. In the first
    // pass the missing key reads as the default 0, which equals n - 1.
    Steps(149);  // 2.98 s
    EXPECT_EQ(E().Settings().GetInt("Level", 0), n - 1);
    Steps(2);
    EXPECT_EQ(E().Settings().GetInt("Level", 0), n);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(Active("/Canvas/Complete"));
  }
}

TEST_F(Manager, TheFailPanelOpensWithoutRaisingTheLevel) {
  LoadManager();
  M().StartSequence("Fail");
  Steps(151);
  EXPECT_TRUE(Active("/Canvas/Fail"));
  EXPECT_EQ(Scale(), 0.0f);
  // Tests for the key itself, since a default value could not tell an absent level from a stored
  // 0.
  EXPECT_FALSE(E().Settings().HasKey("Level"));
}

TEST_F(Manager, LevelEndDelayHidesThePanelAtOnceAndFadesAfterTheDelayInScaledTime) {
  LoadManager();
  M().LevelEndDelay(2);
  EXPECT_FALSE(Active("/Canvas/Objective"));
  // The delay of 2 is in seconds: 99 frames reach 1.98 s and two more reach 2.02 s.
  Steps(99);
  EXPECT_FALSE(Active("/Canvas/Fade"));
  Steps(2);
  EXPECT_TRUE(Active("/Canvas/Fade"));

  LoadManager();
  E().GetTime().SetTimeScale(0);
  M().LevelEndDelay(2);
  // 500 frames would be 10 s at normal scale, yet the two seconds do not run out at scale 0.
  Steps(500);
  EXPECT_FALSE(Active("/Canvas/Fade"));
}

TEST_F(Manager, TheLevelListShowsTheFirstLevelWhileTheIndexIsUnset) {
  // The index is static and keeps its value between tests, so the unset state has to be made here.
  LevelManager::LevelIndex = 0;
  // The flags start out opposite to the expected result, A hidden and B and C shown, so each one
  // has to be changed by the list.
  Load(R"({"name": "Levels", "components": [{"type": "RectTransform"},
          {"type": "LevelManager", "levels": ["/Canvas/A", "/Canvas/B", "/Canvas/C"]}]},)" +
       Plain("A", R"("active": false,)") + "," + Plain("B") + "," + Plain("C"));
  EXPECT_TRUE(Active("/Canvas/A"));
  EXPECT_FALSE(Active("/Canvas/B"));
  EXPECT_FALSE(Active("/Canvas/C"));
  EXPECT_EQ(LevelManager::LevelIndex, 1);
}

TEST_F(Manager, LockOverlaysFollowTheStoredLevelCount) {
  struct Case {
    int stored;  // -1: absent
    std::vector<bool> locked;
  };
  // Overlays below the stored count are open: with 2, L1 and L2 open and L3 stays locked. An
  // absent count acts as 1, and 7 covers a count larger than the list.
  for (const Case& c : {Case{-1, {false, true, true}}, Case{2, {false, false, true}}, Case{7, {false, false, false}}}) {
    SCOPED_TRACE(c.stored);
    Restart();
    // Stored before Load, whose first frame settles the overlays. The -1 case writes nothing, so
    // the key is really absent.
    if (c.stored >= 0) E().Settings().SetInt("Level", c.stored);
    Load(R"({"name": "Select", "components": [{"type": "RectTransform"},
            {"type": "LevelLock", "Locked": ["/Canvas/L1", "/Canvas/L2", "/Canvas/L3"]}]},)" +
         Plain("L1") + "," + Plain("L2") + "," + Plain("L3"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Active("/Canvas/L" + std::to_string(i + 1)), c.locked[i]) << i;
    // An absent count is also written back as 1, while a stored one is left as it was.
    EXPECT_EQ(E().Settings().GetInt("Level"), c.stored < 0 ? 1 : c.stored);
    EXPECT_EQ(Errors(), 0u);
  }
}

TEST_F(Manager, ALevelStoredAsAnotherKindLeavesTheFirstLevelOpen) {
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind);
    Restart();
    if (kind == 0) E().Settings().SetString("Level", "three");
    else E().Settings().SetFloat("Level", 2.0f);
    Load(R"({"name": "Select", "components": [{"type": "RectTransform"},
            {"type": "LevelLock", "Locked": ["/Canvas/L1", "/Canvas/L2", "/Canvas/L3"]}]},)" +
         Plain("L1") + "," + Plain("L2") + "," + Plain("L3"));
    EXPECT_FALSE(Active("/Canvas/L1"));
    EXPECT_TRUE(Active("/Canvas/L2"));
    EXPECT_TRUE(Active("/Canvas/L3"));
  }
}

TEST_F(Manager, ACompletionAtTheLargestLevelCountKeepsItThere) {
  LoadManager();
  // The largest 32-bit int, where adding one would overflow; the completion has to leave it
  // unchanged.
  E().Settings().SetInt("Level", 2147483647);
  E().GetTime().SetTimeScale(1);
  M().Level_Complete();
  Steps(151);
  EXPECT_EQ(E().Settings().GetInt("Level", 0), 2147483647);
}

TEST_F(Manager, ALevelThatCannotLoadTakesTheLoadingOverlayDownWithAnError) {
  // One level given as a scene name and one as a file path, so both forms of failure are covered.
  for (std::string level : {"NoSuchScene", "/nonexistent/missing.json"}) {
    SCOPED_TRACE(level);
    Restart();
    Load(R"({"name": "Select", "components": [{"type": "RectTransform"},
            {"type": "LevelSelection", "Loading": "/Canvas/Loading"}]},)" +
         Plain("Loading", R"("active": false,)"));
    Get<LevelSelection>("/Canvas/Select").SelectLevel(level);
    // The overlay shows as soon as the level is chosen; the failed load takes it down within the
    // next two frames.
    EXPECT_TRUE(Active("/Canvas/Loading"));
    Steps(2);
    EXPECT_FALSE(Active("/Canvas/Loading"));
    EXPECT_EQ(LogCount("Level \"" + level + "\" did not load; the loading overlay was taken down"), 1u);
  }
}

}  // namespace
