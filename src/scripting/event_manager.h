// Broadcasts a button press to every listener of the process-wide
// `OnClicked` event (components add themselves while enabled).
#pragma once
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class EventManager : public engine::Component {
  ENGINE_COMPONENT(EventManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EventManager>& b);
  static engine::Event OnClicked;
  void ButtonClicked();
};
