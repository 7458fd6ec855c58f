// Level selection of the 3D levels: which buttons the record unlocks, and
// what choosing a level does.
#include <gtest/gtest.h>

#include "foundation/player_prefs_manager.h"
#include "game/register.h"
#include "menus/level_selection_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/fixture.h"

namespace {

struct LevelSelect : testing_support::EngineTest {
  static constexpr int kButtons = 4;
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
    // This is static and outlives a scene and a test, so without the reset a choice made in one
    // test would show up in the next.
    LevelSelectionManager::selectedLevelNumber = 0;
  }
  // The selection screen with `kButtons` locked buttons.
  bool Screen(const std::string& managerExtra = "") {
    std::string buttons, refs;
    // Each button starts out locked in three ways: not interactable, showing the Lock sprite, and
    // with its Open child inactive. `refs` collects the matching paths in the same order, which
    // fixes the level index of each button.
    for (int i = 0; i < kButtons; ++i) {
      std::string n = "L" + std::to_string(i);
      buttons += (i ? "," : "") + std::string(R"({"name": ")") + n +
                 R"(", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "Lock"},
                     {"type": "Button", "interactable": false}],
                   "children": [{"name": "Open", "active": false}]})";
      refs += (i ? "," : "") + std::string(R"("/Canvas/Levels/)") + n + "\"";
    }
    // `managerExtra` lands directly after the `levels` array inside the manager's JSON, so it must
    // begin with a comma.
    return LoadSceneText(R"({"name": "MainMenu", "assets": ["ui.assets.json", "clinic.assets.json"], "objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Levels", "components": [{"type": "RectTransform"}], "children": [)" +
                         buttons + R"(]},
        {"name": "Loading", "active": false, "components": [{"type": "RectTransform"}], "children": [
          {"name": "Slider", "components": [{"type": "RectTransform"}, {"type": "Slider"}]}]}]},
      {"name": "Manager", "components": [{"type": "LevelSelectionManager", "levelUnlockSprite": "Star",
        "loadingImage": "/Canvas/Loading", "slider": "/Canvas/Loading/Slider", "levels": [)" +
                         refs + "]" + managerExtra + "}]}]}");
  }
  void TearDown() override {
    // The log is printed before the base TearDown, while the engine is still there to be read.
    if (HasFailure())
      for (const auto& l : E().GetLog().Lines()) std::printf("%s\n", l.text.c_str());
    EngineTest::TearDown();
  }
  // Counts the open buttons and also checks that the three signs of an open button agree:
  // interactable, Open child active, Star sprite.
  int Unlocked() {
    int n = 0;
    for (int i = 0; i < kButtons; ++i) {
      auto* b = Find("/Canvas/Levels/L" + std::to_string(i));
      bool open = b->GetComponent<engine::Button>()->interactable;
      EXPECT_EQ(open, b->Child(0)->ActiveSelf()) << i;
      EXPECT_EQ(open, b->GetComponent<engine::Image>()->sprite->Name() == "Star") << i;
      if (open) {
        // `n` is the number of open buttons before this one, so it equals `i` only when there is
        // no gap. With buttons 0 and 2 open, `n` is 1 at `i` = 2 and the check fails.
        EXPECT_EQ(n, i) << "unlocked buttons come first";
      }
      n += open;
    }
    return n;
  }
};

TEST_F(LevelSelect, TheRecordUnlocksThatManyButtonsFromTheFirstAndNeverMoreThanThereAre) {
  struct Case {
    int stored;  // -1: never written
    int unlocked;
  };
  // A record never written counts as 1, but a stored 0 or -5 unlocks nothing. A stored 99 opens
  // all four buttons and stays 99 in the store.
  const Case cases[] = {{-1, 1}, {1, 1}, {3, 3}, {kButtons, kButtons}, {99, kButtons}, {0, 0}, {-5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The store is emptied for each case, as otherwise the previous case's record would remain and
    // "never written" could not be tested.
    E().Settings().DeleteAll();
    if (c.stored != -1) PlayerPrefsManager::SetUnlockedLevels(c.stored);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Unlocked(), c.unlocked);
    EXPECT_EQ(PlayerPrefsManager::UnlockedLevels(), c.stored == -1 ? 1 : c.stored) << "the stored value is kept";
    EXPECT_EQ(LogCount("out_of_range"), 0u);
  }
}

// The record starts above the forced value, 4 against 2, so a manager that only ever raised it
// would fail here.
TEST_F(LevelSelect, CanUnlockOverwritesTheRecordEveryTimeAlsoDownwards) {
  PlayerPrefsManager::SetUnlockedLevels(4);
  ASSERT_TRUE(Screen(R"(, "canUnlock": true, "unlockHowManyLevels": 2)"));
  EXPECT_EQ(PlayerPrefsManager::UnlockedLevels(), 2);
  EXPECT_EQ(Unlocked(), 2);
}

// With "Gameplay" in the build the loading screen stays up, the slider
// rises and the scene switches; without it (the scene failed to load) the
// loading screen goes away again so the child is not stuck behind it.
TEST_F(LevelSelect, ChoosingALevelRemembersItsIndexAndLoadsGameplayBehindTheSlider) {
  ASSERT_TRUE(Screen());
  // The outcome depends on whether the build lists the scene, so the test asks first and checks
  // the branch that applies.
  bool inBuild = E().Scenes().FindBuildEntry("Gameplay") != nullptr;
  E().FindObjectOfType<LevelSelectionManager>()->LoadLevel(2);
  EXPECT_EQ(LevelSelectionManager::selectedLevelNumber, 2);
  if (!inBuild) {
    EXPECT_FALSE(Find("/Canvas/Loading")->ActiveSelf());
    EXPECT_GE(LogCount("\"Gameplay\" cannot be loaded"), 1u);
    return;
  }
  EXPECT_TRUE(Find("/Canvas/Loading")->ActiveSelf());
  auto* slider = Find("/Canvas/Loading/Slider")->GetComponent<engine::Slider>();
  float last = 0;
  int frames = 0;
  // The limit of 600 frames turns a load that never finishes into a failed check instead of an
  // endless loop.
  while (E().Scenes().ActiveScene()->Name() != "Gameplay" && frames++ < 600) {
    Frames(1);
    // The slider belongs to the old scene, so its pointer must not be used once the new scene is
    // active. That can happen during the frame just run, hence a second test of the name.
    if (E().Scenes().ActiveScene()->Name() == "Gameplay") break;
    EXPECT_GE(slider->Value(), last);
    last = slider->Value();
  }
  EXPECT_EQ(E().Scenes().ActiveScene()->Name(), "Gameplay");
  EXPECT_EQ(LevelSelectionManager::selectedLevelNumber, 2);
}

}  // namespace
