#include "menus/main_menu_manager.h"

#include "ads/custom_ads_manager.h"
#include "foundation/player_prefs_manager.h"
#include "foundation/singleton_rules.h"
#include "menus/sound_manager.h"
#include "platform/runtime/engine.h"

void MainMenuManager::Reflect(engine::TypeBuilder<MainMenuManager>& b) {
  b.Field("mainMenuMusicClip", &MainMenuManager::mainMenuMusicClip)
      .Field("LevelSelectionPanel", &MainMenuManager::LevelSelectionPanel)
      .Field("mainMenuPanel", &MainMenuManager::mainMenuPanel)
      .Field("exitDialogue", &MainMenuManager::exitDialogue)
      .Field("clearPreferences", &MainMenuManager::clearPreferences)
      .Field("canShowExitAd", &MainMenuManager::canShowExitAd)
      .Handler("Play", &MainMenuManager::Play)
      .Handler("OpenLink", &MainMenuManager::OpenLink)
      .Handler("ExitNoButtonClick", &MainMenuManager::ExitNoButtonClick)
      .Handler("ExitYesButtonClick", &MainMenuManager::ExitYesButtonClick)
      .Handler("PlaySingle", &MainMenuManager::PlaySingle)
      .Timed("ShowExitAd", &MainMenuManager::ShowExitAd);
}

void MainMenuManager::Start() {
  GetEngine().GetTime().SetTimeScale(1);
  CustomAdsManager::ShowBannerAd();
  if (clearPreferences) PlayerPrefsManager::DeleteAll();
  // The start-up screens may have begun the menu's tune already: it goes
  // on instead of starting again.
  SoundManager::instance->PlayMusic(mainMenuMusicClip.Get());
  // A back key still held from the screen before (whose Back brought us
  // here) is that screen's press, not a question to leave.
  backTakenByPanel_ = GetEngine().GetInput().GetKey(engine::kBackKey);
}

void MainMenuManager::Update() {
  // Held, not newly pressed: every frame until the first ShowExitAd has
  // run schedules one more, and ShowExitAd lets only the first through.
  // Every platform's back key asks (Escape on a desktop); over the level
  // selection the back key is that panel's Back.
  if (!canShowExitAd) return;
  engine::Input& in = GetEngine().GetInput();
  if (LevelSelectionPanel && LevelSelectionPanel->ActiveInHierarchy() && in.GetKey(engine::kBackKey))
    backTakenByPanel_ = true;
  if (backTakenByPanel_) {
    // Still the press that closed the panel (or left the screen before): the
    // question waits for a new one.
    backTakenByPanel_ = in.GetKey(engine::kBackKey);
    return;
  }
  if (!GetEngine().GetInput().GetKey(engine::kBackKey)) return;
  exitDialogue->SetActive(true);
  Invoke("ShowExitAd", kExitAdDelay);
}

void MainMenuManager::ShowExitAd() {
  if (!canShowExitAd) {
    // Drops the calls still waiting from a held key. At 60 frames a second, a 0.2 second delay
    // lets about twelve queue up before the first one runs.
    CancelInvoke();
    return;
  }
  CustomAdsManager::ShowMainMenuAd();
  canShowExitAd = false;
}

void MainMenuManager::Play() {
  mainMenuPanel->SetActive(false);
  LevelSelectionPanel->SetActive(true);
}

void MainMenuManager::OpenLink(const std::string& url) { GetEngine().App().OpenURL(url); }

void MainMenuManager::ExitNoButtonClick() {
  canShowExitAd = true;
  exitDialogue->SetActive(false);
}

void MainMenuManager::ExitYesButtonClick() { GetEngine().App().Quit(); }

void MainMenuManager::PlaySingle(engine::AudioClip* clip) { SoundManager::instance->PlaySingle(clip); }
