// Hides two buttons when anything enters its trigger volume.
#pragma once
#include "platform/physics/contact_listener2d.h"
#include "platform/reflect/builder.h"

class resetPos : public engine::Component, public engine::ContactListener2D {
  ENGINE_COMPONENT(resetPos, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<resetPos>& b);
  engine::Ref<engine::SceneObject> Btn1;
  engine::Ref<engine::SceneObject> btn2;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
