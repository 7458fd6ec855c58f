// Fires `Trigger` whenever an object with the player's tag enters.
#pragma once
#include <string>

#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class LevelEndTrigger : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(LevelEndTrigger, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LevelEndTrigger>& b);
  std::string playerTag;
  engine::Event Trigger;
  void OnTriggerEnter(engine::Collider& other) override;
};
