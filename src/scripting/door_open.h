// A door that swings to its open angles over a second, either when it starts or at every contact with its trigger
// volume.
#pragma once
#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"

class DoorOpen : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(DoorOpen, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DoorOpen>& b);
  bool rotateInStart = false;
  float Px = 0;
  float Py = 90;
  float Pz = 0;
  engine::Vec3 OpenPos;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Swing();
};
