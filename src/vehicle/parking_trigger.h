// One of a parking spot's four trigger volumes: counts the vehicle's
// colliders (by a part of their object's name) in and out, and parks the
// vehicle when the spot's count reaches four.
#pragma once
#include <string>

#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"

class ParkingTrigger : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(ParkingTrigger, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ParkingTrigger>& b);
  std::string nameToCompare;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
