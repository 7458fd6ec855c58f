// Raises `Trigger` for every collider that enters its 2D trigger volume,
// whatever its tag or name.
#pragma once
#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class ColliderTriggerEvent : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(ColliderTriggerEvent, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ColliderTriggerEvent>& b);
  engine::Event Trigger;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
