// Level selection of the 3D levels: marks the unlocked level buttons from
// the player's record and, when a level is picked, remembers its index
// for the whole process and loads "Gameplay" behind a progress slider.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

class LevelSelectionManager : public engine::Component {
  ENGINE_COMPONENT(LevelSelectionManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LevelSelectionManager>& b);

  // Zero-based index of the 3D level being played; never stored.
  static inline int32_t selectedLevelNumber = 0;

  engine::Ref<engine::SceneObject> levelSelectionPanel;
  engine::Ref<engine::SceneObject> mainMenuPanel;
  engine::Ref<engine::SceneObject> loadingImage;
  engine::Ref<engine::Sprite> levelUnlockSprite;
  // Level buttons in level order: an image, a button, as first child the
  // marker shown once unlocked and, if there is one, as second child the
  // marker shown while locked (a padlock and the number), hidden once
  // unlocked.
  std::vector<engine::Ref<engine::SceneObject>> levels;
  engine::Ref<engine::Slider> slider;
  bool canUnlock = false;
  int unlockHowManyLevels = 0;

  int unlockedLevels = 0;  // as read from the record

  void Awake() override;
  void LoadLevel(int selectedLevel);
  void BackToMain();

 private:
  void Unlock(engine::SceneObject& button);
  engine::Sequence LoadGameplay();
};
