// The main menu: starts the menu music and the top banner, leads to level
// selection, opens the rating and more-games links, and on Android opens
// an exit question on the back key (asking for one advertisement).
#pragma once
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/reflect/builder.h"

class MainMenuManager : public engine::Component {
  ENGINE_COMPONENT(MainMenuManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<MainMenuManager>& b);

  engine::Ref<engine::AudioClip> mainMenuMusicClip;
  engine::Ref<engine::SceneObject> LevelSelectionPanel;
  engine::Ref<engine::SceneObject> mainMenuPanel;
  engine::Ref<engine::SceneObject> exitDialogue;
  bool clearPreferences = false;  // erase the whole settings store on every start
  bool canShowExitAd = true;

  static constexpr float kExitAdDelay = 0.2f;

  void Start() override;
  void Update() override;
  void Play();
  void OpenLink(const std::string& url);
  void ExitNoButtonClick();
  void ExitYesButtonClick();
  void PlaySingle(engine::AudioClip* clip);
  void ShowExitAd();

 private:
  bool backTakenByPanel_ = false;  // the back key held since it closed a panel or a screen
};
