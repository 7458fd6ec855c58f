/*
 * Both entry points raise the same event, so listeners cannot tell an enable from a handler call.
 */
#include "scripting/trigger_event.h"

void TriggerEvent::Reflect(engine::TypeBuilder<TriggerEvent>& b) {
  b.Field("Trigger", &TriggerEvent::Trigger).Handler("AnimTrigger", &TriggerEvent::AnimTrigger);
}

void TriggerEvent::OnEnable() { Trigger.Invoke(); }
void TriggerEvent::AnimTrigger() { Trigger.Invoke(); }
