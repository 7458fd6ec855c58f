/*
 * Compares the tag of each entering object with playerTag and invokes the event on a match; no
 * entry is remembered, so a later one fires it again.
 */
#include "levels/level_end_trigger.h"

#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

void LevelEndTrigger::Reflect(engine::TypeBuilder<LevelEndTrigger>& b) {
  b.Field("playerTag", &LevelEndTrigger::playerTag).Field("Trigger", &LevelEndTrigger::Trigger);
}

void LevelEndTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.Owner().CompareTag(playerTag)) Trigger.Invoke();
}
