/*
 * Runs one level from its selection to its outcome. Start turns the menu's static selection into
 * levelNumber and keeps only that level's root. A win passes through LevelComplete, RateUs and
 * AdCountdown to the complete panel, while a loss shows its panel first and then runs the same
 * countdown, with isLevelComplete telling the two apart. The engine's time scale is shared by all
 * of these steps: panels freeze it, and LoadScene sets it back to 1 on the way out. The static
 * selection outlives the scene, which is how Nextlevel tells the reloaded scene what to play.
 */
#include "levels/kelvaro_game_manager.h"

#include <algorithm>

#include "ads/custom_ads_manager.h"
#include "ads/quorvel_ads_helper_class.h"
#include "ads/zelt_analytics_manager.h"
#include "foundation/active_scene_manager.h"
#include "foundation/player_prefs_manager.h"
#include "foundation/singleton_rules.h"
#include "levels/muted_sounds.h"
#include "menus/level_selection_manager.h"
#include "menus/sound_handler_gameplay.h"
#include "menus/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"

using namespace engine;

Ref<KelvaroGameManager> KelvaroGameManager::instance;

void KelvaroGameManager::Reflect(TypeBuilder<KelvaroGameManager>& b) {
  using K = KelvaroGameManager;
  b.Field("objectivePanel", &K::objectivePanel)
      .Field("pausePanel", &K::pausePanel)
      .Field("levelCompletePanel", &K::levelCompletePanel)
      .Field("rateUsPanel", &K::rateUsPanel)
      .Field("levelCompleteNextButton", &K::levelCompleteNextButton)
      .Field("incinerationButton", &K::incinerationButton)
      .Field("compressionButton", &K::compressionButton)
      .Field("levelFailedPanel", &K::levelFailedPanel)
      .Field("fadeImage", &K::fadeImage)
      .Field("loadingImage", &K::loadingImage)
      .Field("controllerButtons", &K::controllerButtons)
      .Field("adTimerPanel", &K::adTimerPanel)
      .Field("adTimerText", &K::adTimerText)
      .Field("levelObjective", &K::levelObjective)
      .Field("objectiveText", &K::objectiveText)
      .Field("guidanceImageConversation", &K::guidanceImageConversation)
      .Field("accidentPanelImage", &K::accidentPanelImage)
      .Field("guidanceImageGameplay", &K::guidanceImageGameplay)
      .Field("Scenes", &K::Scenes)
      .Field("spawnPoints", &K::spawnPoints)
      .Field("totalLevels", &K::totalLevels)
      .Field("objectives", &K::objectives)
      .Field("player", &K::player)
      .Field("chair", &K::chair)
      .Field("defib", &K::defib)
      .Field("wareHouseDoor", &K::wareHouseDoor)
      .Field("canTestLevels", &K::canTestLevels)
      .Field("enableObjective", &K::enableObjective)
      .Field("levelNumber", &K::levelNumber)
      .Handler("LevelComplete", &K::LevelComplete)
      .Handler("LevelFailed", &K::LevelFailed)
      .Handler("SetObjectiveText", &K::SetObjectiveText)
      .Handler("ObjectiveOK", &K::ObjectiveOK)
      .Handler("PauseGame", &K::PauseGame)
      .Handler("ResumeGame", &K::ResumeGame)
      .Handler("Nextlevel", &K::Nextlevel)
      .Handler("Restart", &K::Restart)
      .Handler("BackToMenu", &K::BackToMenu)
      .Handler("OpenLink", &K::OpenLink)
      .Handler("CloseRateUs", &K::CloseRateUs)
      .Handler("RateUSNoButton", &K::RateUSNoButton)
      .Handler("ShowLevelCompletePanel", &K::ShowLevelCompletePanel)
      .Handler("EnableGuidanceGameplayImage", &K::EnableGuidanceGameplayImage)
      .Handler("DisableGuidanceGameplayImage", &K::DisableGuidanceGameplayImage)
      .Handler("EnableAccidentGuidanceImage", &K::EnableAccidentGuidanceImage)
      .Handler("EnableGuidanceConversationImage", &K::EnableGuidanceConversationImage)
      .Handler("SetPlayerPosition", &K::SetPlayerPosition)
      .Handler("SetPlayerPositionAt", &K::SetPlayerPositionAt)
      .Handler("SetPlayerPositionOf", &K::SetPlayerPositionOf)
      .Handler("EnableChair", &K::EnableChair)
      .Handler("EnableStature", &K::EnableStature)
      .Handler("EnableDefib", &K::EnableDefib)
      .Handler("ResetInput", &K::ResetInput)
      .Handler("SetIsKinematicFalseInList", &K::SetIsKinematicFalseInList)
      .Handler("SetParentOfMultipleObjects", &K::SetParentOfMultipleObjects)
      .Sequence("RateUs", &K::RateUs)
      .Sequence("AdCountdown", &K::AdCountdown);
}

// This is the menu's choice, not necessarily the level being played: with totalLevels 9 and a
// selection of 12, levelNumber becomes 9 while this still returns 12.
int KelvaroGameManager::N() const { return LevelSelectionManager::selectedLevelNumber; }

namespace {
// The sound manager's music; a "Gameplay" scene started without the menus
// before it has none, and plays on in silence.
AudioSource* Music() {
  // A manager already queued for destruction counts as absent too. The musicSource reference may
  // itself be empty, so callers test the returned pointer.
  if (!singleton::IsRegistered(SoundManager::instance)) return nullptr;
  return SoundManager::instance->musicSource.Get();
}

// The level's ambient sounds, when the scene has a gameplay sound handler.
void StopEnvironmentSounds() {
  if (singleton::IsRegistered(SoundHandlerGameplay::instance))
    SoundHandlerGameplay::instance->PlayAllEnvironmentSounds(false);
}
}  // namespace

// Registering here rather than in Start lets other components, such as EnableObjectsAfterFade,
// pick up `instance` in their own Start. A live earlier instance keeps its place.
void KelvaroGameManager::Awake() {
  isLevelComplete = false;
  singleton::RegisterIfAbsent(instance, this);
}

void KelvaroGameManager::Start() {
  Time& time = GetEngine().GetTime();
  time.SetTimeScale(1);
  if (AudioSource* music = Music()) music->Play();
  ZeltAnalyticsManager::reportGeneralEvent("LevelStarted:" + std::to_string(N()));
  // totalLevels is the last index, so a selection of 7 with totalLevels 5 plays level 5. With
  // canTestLevels set, the levelNumber stored in the scene is used instead, unclamped, and at()
  // below throws if Scenes has no such entry.
  if (!canTestLevels) levelNumber = std::min(N(), totalLevels);
  CustomSceneManager& level = *Scenes.at(size_t(levelNumber));
  level.Owner().SetActive(true);
  if (singleton::IsRegistered(ActiveSceneManager::instance)) ActiveSceneManager::instance->currentScene = &level;
  // Entries that are already empty are skipped, so a scene may leave gaps in the list for levels
  // other than the chosen one.
  for (size_t i = 0; i < Scenes.size(); ++i)
    if (int(i) != levelNumber)
      if (CustomSceneManager* other = Scenes[i].Get()) GetEngine().Destroy(&other->Owner());
  if (enableObjective) {
    objectiveText->SetText(objectives.at(size_t(levelNumber)));
    levelObjective->SetActive(true);
    // Near zero but not zero: the level's default 3-second wait for its info message would take
    // 30000 real seconds at this scale, so its opening in effect holds until ObjectiveOK sets the
    // scale to 1.
    time.SetTimeScale(0.0001f);
  }
}

void KelvaroGameManager::OnDestroy() {
  // The failed level kept every sound silent; the sounds that outlive it
  // get their volumes back for the scene that follows.
  MutedSounds::Restore();
}

void KelvaroGameManager::SetObjectiveText(std::string text) { objectiveText->SetText(std::move(text)); }

void KelvaroGameManager::ObjectiveOK() {
  GetEngine().GetTime().SetTimeScale(1);
  objectivePanel->SetActive(false);
}

void KelvaroGameManager::PauseGame() {
  StopEnvironmentSounds();
  GetEngine().GetTime().SetTimeScale(0);
  pausePanel->SetActive(true);
  CustomAdsManager::ShowGPEndAd();
}

void KelvaroGameManager::ResumeGame() {
  GetEngine().GetTime().SetTimeScale(1);
  pausePanel->SetActive(false);
}

// The flag must be set before the countdown ends, because AdCountdown reads it to decide whether
// the complete panel is due.
void KelvaroGameManager::LevelComplete() {
  isLevelComplete = true;
  StopEnvironmentSounds();
  if (AudioSource* music = Music()) music->Stop();
  ZeltAnalyticsManager::reportGeneralEvent("Level Success " + std::to_string(N()));
  StartSequence("RateUs");
}

// The half second is game time, so it does not elapse while the scale is 0. The offer needs a
// selected number of 2 or more and a rating link never opened. Once the offer is up this sequence
// ends, and the countdown starts from whichever of OpenLink, CloseRateUs or RateUSNoButton is
// called.
Sequence KelvaroGameManager::RateUs() {
  co_await Wait::Seconds(0.5);
  if (PlayerPrefsManager::RatingCount() == 0 && N() > 1) {
    ZeltAnalyticsManager::ratePopUpShown();
    rateUsPanel->SetActive(true);
  } else {
    StartAdCountdown();
  }
}

void KelvaroGameManager::OpenLink(std::string url) {
  ZeltAnalyticsManager::ratePopRateUsClicked();
  // Stored before the link opens, so the offer stays away after later wins even if the player does
  // not come back to this session.
  PlayerPrefsManager::SetRatingCount(1);
  GetEngine().App().OpenURL(url);
  StartAdCountdown();
}

// Like RateUSNoButton, this leaves the rating count at 0, so the offer can return after a later
// win; only this one reports the choice to analytics.
void KelvaroGameManager::CloseRateUs() {
  ZeltAnalyticsManager::ratePopLaterClicked();
  StartAdCountdown();
}

void KelvaroGameManager::RateUSNoButton() { StartAdCountdown(); }

void KelvaroGameManager::StartAdCountdown() { StartSequence("AdCountdown"); }

// Waits in real seconds because LevelFailed sets the time scale to 0 before starting it, and a
// game-time wait would then never finish. The text reads 3s, 2s, 1s, one second each, and then the
// ad is requested.
Sequence KelvaroGameManager::AdCountdown() {
  adTimerPanel->SetActive(true);
  for (int left = 3; left > 0; --left) {
    adTimerText->SetText("SHOWING AD IN: " + std::to_string(left) + "s");
    co_await Wait::RealSeconds(1);
  }
  adTimerText->SetText("SHOWING AD NOW");
  // After a loss with no win before it the flag is still false, so only the ad follows; the failed
  // panel is already showing.
  if (isLevelComplete) ShowLevelCompletePanel();
  adTimerPanel->SetActive(false);
  QuorvelAdsHelperClass::ShowVideoAd();
}

void KelvaroGameManager::ShowLevelCompletePanel() {
  ZeltAnalyticsManager::reportGeneralEvent("LevelSuccess: " + std::to_string(N()));
  // The level actually played decides: a selected number beyond the last
  // level plays the last level, which has no next level to unlock.
  if (levelNumber >= totalLevels) {
    levelCompleteNextButton->SetActive(false);
  } else {
    // Replaying an earlier level never takes progress away.
    int stored = PlayerPrefsManager::UnlockedLevels();
    // levelNumber counts from 0 and the stored value is a count, so finishing level 2 gives 4:
    // levels 0 to 2 plus the next one. A stored 6 would stay 6.
    PlayerPrefsManager::SetUnlockedLevels(std::max(stored, levelNumber + 2));
  }
  GetEngine().GetTime().SetTimeScale(0);
  levelCompletePanel->SetActive(true);
  levelCompletePanel->Require<AudioSource>().Play();
}

// Silences every source found, then freezes the game and shows the panel before the countdown
// starts.
void KelvaroGameManager::LevelFailed() {
  for (AudioSource* source : GetEngine().FindObjectsOfType<AudioSource>()) {
    // Only sources under the persistent scene are remembered, since the others go away with this
    // scene. It has to happen before the volume is zeroed, while the value to give back is still
    // there.
    if (source->Owner().Root().GetScene() == &GetEngine().PersistentScene()) MutedSounds::Remember(*source);
    source->volume = 0;
  }
  StopEnvironmentSounds();
  if (AudioSource* music = Music()) music->Stop();
  ZeltAnalyticsManager::reportGeneralEvent("LevelFailed: " + std::to_string(N()));
  GetEngine().GetTime().SetTimeScale(0);
  levelFailedPanel->SetActive(true);
  levelFailedPanel->Require<AudioSource>().Play();
  StartAdCountdown();
}

// The common way out for next level, restart and menu. The scale goes back to 1 first, because a
// pause, win or loss leaves it at 0 and the next scene would otherwise begin frozen.
void KelvaroGameManager::LoadScene(const std::string& name) {
  GetEngine().GetTime().SetTimeScale(1);
  loadingImage->SetActive(true);
  GetEngine().Scenes().LoadScene(name);
}

// Changes only the selection; the reloaded scene's Start turns it into levelNumber. With
// totalLevels 5, a selection of 4 becomes 5 and a selection of 5 stays, replaying the last level.
void KelvaroGameManager::Nextlevel() {
  if (N() < totalLevels) LevelSelectionManager::selectedLevelNumber = N() + 1;
  Scene* current = GetEngine().Scenes().ActiveScene();
  LoadScene(current ? current->Name() : "Gameplay");
}

// The selection is left alone, so Start arrives at the same level again.
void KelvaroGameManager::Restart() { LoadScene("Gameplay"); }

void KelvaroGameManager::BackToMenu() { LoadScene("MainMenu"); }

void KelvaroGameManager::EnableGuidanceGameplayImage() { guidanceImageGameplay->Owner().SetActive(true); }
void KelvaroGameManager::DisableGuidanceGameplayImage() { guidanceImageGameplay->Owner().SetActive(false); }
void KelvaroGameManager::EnableAccidentGuidanceImage() { accidentPanelImage->Owner().SetActive(true); }
void KelvaroGameManager::EnableGuidanceConversationImage() { guidanceImageConversation->Owner().SetActive(true); }

namespace {
// Moves the object before activating it, so an inactive one first appears already in place.
void PlaceAt(SceneObject& who, const Transform& where) {
  who.GetTransform().SetPositionAndRotation(where.Position(), where.Rotation());
  who.SetActive(true);
}
}  // namespace

// Spawn points are indexed by the level played, not by the menu's selection, and at() throws when
// the list has no entry for it.
void KelvaroGameManager::SetPlayerPosition() { PlaceAt(*player, spawnPoints.at(size_t(levelNumber))->GetTransform()); }

void KelvaroGameManager::SetPlayerPositionAt(Transform* where) {
  // The argument comes from scene data and may be unset; throwing here names the handler and
  // leaves the player untouched.
  if (!where) throw MissingReference("SetPlayerPositionAt needs a transform to move the player to");
  PlaceAt(*player, *where);
}

void KelvaroGameManager::SetPlayerPositionOf(SceneObject* who) {
  if (!who) throw MissingReference("SetPlayerPositionOf needs an object to move to the spawn point");
  PlaceAt(*who, spawnPoints.at(size_t(levelNumber))->GetTransform());
}

// Together with EnableStature and EnableDefib this keeps at most one of chair and defib active;
// EnableStature leaves neither.
void KelvaroGameManager::EnableChair() {
  chair->SetActive(true);
  defib->SetActive(false);
}

void KelvaroGameManager::EnableStature() {
  chair->SetActive(false);
  defib->SetActive(false);
}

void KelvaroGameManager::EnableDefib() {
  chair->SetActive(false);
  defib->SetActive(true);
}

// Clears the held movement axes and makes the body kinematic, so physics forces no longer move the
// player. Nothing in this method undoes that.
void KelvaroGameManager::ResetInput() {
  GetEngine().GetInput().SetAxis("Horizontal", 0);
  GetEngine().GetInput().SetAxis("Vertical", 0);
  player->Require<Rigidbody>().SetKinematic(true);
  player->Require<AudioSource>().Stop();
}

// Covers the entries of Children() without descending further; those without a Rigidbody are
// passed over.
void KelvaroGameManager::SetIsKinematicFalseInList(Transform* parent) {
  if (!parent) throw MissingReference("SetIsKinematicFalseInList needs a transform");
  for (const auto& child : parent->Owner().Children())
    if (Rigidbody* body = child->GetComponent<Rigidbody>()) body->SetKinematic(false);
}

void KelvaroGameManager::SetParentOfMultipleObjects(Transform* parent) {
  if (!parent) throw MissingReference("SetParentOfMultipleObjects needs a transform");
  // The pointers are copied out first because SetParent may alter the child list, which must not
  // change while it is being iterated.
  std::vector<SceneObject*> children;
  for (const auto& child : parent->Owner().Children()) children.push_back(child.get());
  for (SceneObject* child : children) child->SetParent(&parent->Owner());
}
