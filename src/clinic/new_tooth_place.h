// The socket of the new tooth: takes the tooth off the instrument, turns
// the teeth's colliders back on, brings up the braces tray and its message.
#pragma once
#include <vector>

#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"

class NewToothPlace : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(NewToothPlace, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<NewToothPlace>& b);

  engine::Ref<engine::SceneObject> Tray1;  // the braces tray
  engine::Ref<engine::SceneObject> tool;   // the instrument that carried the tooth
  std::vector<engine::Ref<engine::SceneObject>> Colliderobject;

  static constexpr float kShowDelay = 0.1f;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void ToothFalse();
};
