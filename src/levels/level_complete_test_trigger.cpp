/*
 * Reports a win to the gameplay manager when the object of an entering collider carries the
 * configured tag; colliders with another tag are ignored.
 */
#include "levels/level_complete_test_trigger.h"

#include "levels/kelvaro_game_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

void LevelCompleteTestTrigger::Reflect(engine::TypeBuilder<LevelCompleteTestTrigger>& b) {
  b.Field("tagToCompare", &LevelCompleteTestTrigger::tagToCompare);
}

void LevelCompleteTestTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.Owner().CompareTag(tagToCompare)) KelvaroGameManager::instance->LevelComplete();
}
