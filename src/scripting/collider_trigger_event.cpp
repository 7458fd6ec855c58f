/*
 * Invokes `Trigger` on each 2D trigger entry, ignoring which collider caused it.
 */
#include "scripting/collider_trigger_event.h"

void ColliderTriggerEvent::Reflect(engine::TypeBuilder<ColliderTriggerEvent>& b) {
  b.Field("Trigger", &ColliderTriggerEvent::Trigger);
}

void ColliderTriggerEvent::OnTriggerEnter2D(engine::Collider2D&) { Trigger.Invoke(); }
