// The new tooth: it rides along with whatever instrument touches it and
// opens its socket.
#pragma once
#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"

class NewTeethColider : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(NewTeethColider, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<NewTeethColider>& b);

  engine::Ref<engine::SceneObject> NewToothPlace;  // the socket to open

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
