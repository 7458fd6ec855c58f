// Hides "dust" objects that touch it.
#pragma once
#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"

class RemoveDust : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(RemoveDust, engine::Component)
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
