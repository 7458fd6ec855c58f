// Raises `Trigger` each time it is enabled, and when an animation event or
// a button calls `AnimTrigger`.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class TriggerEvent : public engine::Component {
  ENGINE_COMPONENT(TriggerEvent, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<TriggerEvent>& b);
  engine::Event Trigger;
  void OnEnable() override;
  void AnimTrigger();
};
