#include "levels/enable_objects_after_fade.h"

#include "levels/kelvaro_game_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void EnableObjectsAfterFade::Reflect(TypeBuilder<EnableObjectsAfterFade>& b) {
  b.Field("triggerObjectName", &EnableObjectsAfterFade::triggerObjectName)
      .Field("objectsToEnable", &EnableObjectsAfterFade::objectsToEnable)
      .Field("objectsToDisable", &EnableObjectsAfterFade::objectsToDisable)
      .Timed("UpdateObjects", &EnableObjectsAfterFade::UpdateObjects);
}

void EnableObjectsAfterFade::Start() { gameManager_ = KelvaroGameManager::instance; }

void EnableObjectsAfterFade::OnTriggerEnter(Collider& other) {
  if (other.Owner().Name().find(triggerObjectName) == std::string::npos) return;
  // Physics runs before the start calls of a frame: a zone that something
  // already overlaps when the level appears fires before its Start.
  if (!gameManager_) gameManager_ = KelvaroGameManager::instance;
  Owner().Require<BoxCollider>().SetEnabled(false);
  gameManager_->fadeImage->SetActive(true);
  Invoke("UpdateObjects", 0.5f);
}

void EnableObjectsAfterFade::UpdateObjects() {
  for (auto& o : objectsToEnable) o->SetActive(true);
  for (auto& o : objectsToDisable) o->SetActive(false);
}
