// A water volume: swimmers whose collider enters it are in the water until
// it leaves again; other colliders are ignored.
#pragma once
#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"

class Liquid : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(Liquid, engine::Component)
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
