// Completes the level when an object of the given tag enters (for trying
// out the end of a level).
#pragma once
#include <string>

#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"

class LevelCompleteTestTrigger : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(LevelCompleteTestTrigger, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LevelCompleteTestTrigger>& b);
  std::string tagToCompare;
  void OnTriggerEnter(engine::Collider& other) override;
};
