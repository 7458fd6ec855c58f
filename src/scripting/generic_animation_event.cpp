/*
 * Offers two handlers: InvokeEvent raises the single event, while InvokeMultipleEvent checks its
 * integer against the list before raising the entry at that index.
 */
#include "scripting/generic_animation_event.h"

#include <string>

#include "platform/core/log.h"

void GenericAnimationEvent::Reflect(engine::TypeBuilder<GenericAnimationEvent>& b) {
  b.Field("useMultipleEvents", &GenericAnimationEvent::useMultipleEvents)
      .Field("animationEvent", &GenericAnimationEvent::animationEvent)
      .Field("multipleEventsList", &GenericAnimationEvent::multipleEventsList)
      .Handler("InvokeEvent", &GenericAnimationEvent::InvokeEvent)
      .Fires("animationEvent")
      .Handler("InvokeMultipleEvent", &GenericAnimationEvent::InvokeMultipleEvent);
}

void GenericAnimationEvent::InvokeEvent() { animationEvent.Invoke(); }

void GenericAnimationEvent::InvokeMultipleEvent(int eventNumber) {
  // With three events, 0 to 2 pass and 3 is refused; an empty list refuses every number. The sign
  // is tested before the cast to the unsigned size_t.
  if (eventNumber < 0 || size_t(eventNumber) >= multipleEventsList.size()) {
    engine::Log::Error("GenericAnimationEvent on " + Owner().Path() + ": no event number " +
                       std::to_string(eventNumber) + " in multipleEventsList (" +
                       std::to_string(multipleEventsList.size()) + " events)");
    return;
  }
  multipleEventsList[size_t(eventNumber)].Invoke();
}
