// Removes pedestrians of the crowd that walk into its trigger volume, leaving an effect where each one was; anything
// else passes.
#pragma once
#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"

class Destroyer : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(Destroyer, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Destroyer>& b);
  engine::Ref<engine::SceneObject> explodeFX;
  void OnTriggerEnter(engine::Collider& other) override;
};
