/*
 * Carries the stored unlock count to the level buttons, and a picked level index on to the
 * gameplay scene. Awake reads the record once, so a later change to it does not show on buttons
 * already set up. LoadLevel puts the index in a static field and then starts the LoadGameplay
 * sequence, which keeps the loading image up and the slider moving until the load ends one way or
 * the other.
 */
#include "menus/level_selection_manager.h"

#include <algorithm>

#include "foundation/player_prefs_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

void LevelSelectionManager::Reflect(engine::TypeBuilder<LevelSelectionManager>& b) {
  b.Field("levelSelectionPanel", &LevelSelectionManager::levelSelectionPanel)
      .Field("mainMenuPanel", &LevelSelectionManager::mainMenuPanel)
      .Field("loadingImage", &LevelSelectionManager::loadingImage)
      .Field("levelUnlockSprite", &LevelSelectionManager::levelUnlockSprite)
      .Field("levels", &LevelSelectionManager::levels)
      .Field("slider", &LevelSelectionManager::slider)
      .Field("canUnlock", &LevelSelectionManager::canUnlock)
      .Field("unlockHowManyLevels", &LevelSelectionManager::unlockHowManyLevels)
      .Handler("LoadLevel", &LevelSelectionManager::LoadLevel)
      .Handler("BackToMain", &LevelSelectionManager::BackToMain);
}

void LevelSelectionManager::Awake() {
  // The write comes first so that the read below can pick up the overriding count.
  if (canUnlock) PlayerPrefsManager::SetUnlockedLevels(unlockHowManyLevels);
  unlockedLevels = PlayerPrefsManager::UnlockedLevels();
  // A stored count beyond the buttons (an old record, or a generous
  // unlockHowManyLevels) unlocks every button and nothing more; the stored
  // value itself is left as it is.
  int shown = std::clamp(unlockedLevels, 0, int(levels.size()));
  // With 10 buttons, a stored 12 is cut to 10 and opens indexes 0 to 9; a stored -3 becomes 0 and
  // opens none.
  for (int i = 0; i < shown; ++i) Unlock(*levels[size_t(i)]);
}

// Children are found by position, so their order in the scene matters; a button with one child or
// none is still unlocked.
void LevelSelectionManager::Unlock(engine::SceneObject& button) {
  button.Require<engine::Image>().SetSprite(levelUnlockSprite.Get());
  if (button.ChildCount() > 0) button.Child(0)->SetActive(true);
  if (button.ChildCount() > 1) button.Child(1)->SetActive(false);
  button.Require<engine::Button>().SetInteractable(true);
}

void LevelSelectionManager::LoadLevel(int selectedLevel) {
  selectedLevelNumber = selectedLevel;
  engine::Log::Info("Level selection: level index " + std::to_string(selectedLevel) + " chosen");
  StartSequence(LoadGameplay(), "LoadGameplay");
}

engine::Sequence LevelSelectionManager::LoadGameplay() {
  loadingImage->SetActive(true);
  engine::LoadOperation op = GetEngine().Scenes().LoadSceneAsync("Gameplay");
  // Failure has to end the loop too, or a load that never gets done would leave this sequence
  // waiting for good.
  while (!op.IsDone() && !op.Failed()) {
    co_await engine::Wait::Frame();
    if (slider) slider->SetValue(op.Progress());
  }
  // A load that failed (reported by the scene manager) must not leave the
  // child behind a loading screen.
  if (op.Failed()) loadingImage->SetActive(false);
}

void LevelSelectionManager::BackToMain() {
  levelSelectionPanel->SetActive(false);
  mainMenuPanel->SetActive(true);
}
