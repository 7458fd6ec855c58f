// Animation events that raise configured events: one by itself, or one of
// a list chosen by the animation event's integer.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class GenericAnimationEvent : public engine::Component {
  ENGINE_COMPONENT(GenericAnimationEvent, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<GenericAnimationEvent>& b);
  bool useMultipleEvents = false;  // kept for the scene data; not read
  engine::Event animationEvent;
  std::vector<engine::Event> multipleEventsList;

  void InvokeEvent();
  // An index outside the list logs an error and raises nothing.
  void InvokeMultipleEvent(int eventNumber);
};
