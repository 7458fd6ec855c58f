/*
 * ButtonClicked is registered as a handler and passes each press to the one static event.
 */
#include "scripting/event_manager.h"

engine::Event EventManager::OnClicked;

void EventManager::Reflect(engine::TypeBuilder<EventManager>& b) {
  b.Handler("ButtonClicked", &EventManager::ButtonClicked);
}

void EventManager::ButtonClicked() {
  if (!OnClicked.Empty()) OnClicked.Invoke();
}
