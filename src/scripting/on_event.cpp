/*
 * Exposes three events as fields and raises one from each lifecycle override, with no condition or
 * state in between.
 */
#include "scripting/on_event.h"

void OnEvent::Reflect(engine::TypeBuilder<OnEvent>& b) {
  b.Field("start", &OnEvent::start).Field("onEnable", &OnEvent::onEnable).Field("onDisable", &OnEvent::onDisable);
}

void OnEvent::Start() { start.Invoke(); }
void OnEvent::OnEnable() { onEnable.Invoke(); }
void OnEvent::OnDisable() { onDisable.Invoke(); }
