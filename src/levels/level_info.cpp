/*
 * A matching entry runs the immediate part of the step in OnTriggerEnter and leaves the objective
 * to a delayed call of EnableObjective. Both parts need gameManager_, which is fetched in Start
 * or, if an entry comes earlier, on that entry.
 */
#include "levels/level_info.h"

#include "levels/kelvaro_game_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void LevelInfo::Reflect(TypeBuilder<LevelInfo>& b) {
  b.Field("updatePosition", &LevelInfo::updatePosition)
      .Field("enableObjective", &LevelInfo::enableObjective)
      .Field("canUpdatePosition", &LevelInfo::canUpdatePosition)
      .Field("enableFadeImage", &LevelInfo::enableFadeImage)
      .Field("canInvokeEvent", &LevelInfo::canInvokeEvent)
      .Field("triggerObjectName", &LevelInfo::triggerObjectName)
      .Field("nextObjective", &LevelInfo::nextObjective)
      .Field("objectsToEnable", &LevelInfo::objectsToEnable)
      .Field("objectsToDisable", &LevelInfo::objectsToDisable)
      .Field("eventToInvoke", &LevelInfo::eventToInvoke)
      .Timed("EnableObjective", &LevelInfo::EnableObjective);
}

void LevelInfo::Start() { gameManager_ = KelvaroGameManager::instance; }

void LevelInfo::OnTriggerEnter(Collider& other) {
  // The name only has to contain the text: "Player" also matches "Player(Clone)".
  if (other.Owner().Name().find(triggerObjectName) == std::string::npos) return;
  // Physics runs before the start calls of a frame: a zone that something
  // already overlaps when the level appears fires before its Start.
  if (!gameManager_) gameManager_ = KelvaroGameManager::instance;
  // Switching the collider off first is what makes the zone fire once.
  Owner().Require<BoxCollider>().SetEnabled(false);
  for (auto& o : objectsToDisable) o->SetActive(false);
  if (canInvokeEvent) eventToInvoke.Invoke();
  if (canUpdatePosition) updatePosition->UpdatePositionAndAnimation();
  if (enableFadeImage) gameManager_->fadeImage->SetActive(true);
  Invoke("EnableObjective", 4);
  // Enabling comes last, so an object in both lists ends up active.
  for (auto& o : objectsToEnable) o->SetActive(true);
}

void LevelInfo::EnableObjective() {
  // The flag is read when the delayed call arrives, so a change made during the wait still counts.
  if (!enableObjective) return;
  gameManager_->SetObjectiveText(nextObjective);
  gameManager_->levelObjective->SetActive(true);
}
