// A body that knocks ragdoll characters: a collision with a ragdoll's body
// part starts its hit reaction with the body's momentum, at most once per
// `hitInterval`.
#pragma once
#include "platform/physics/contact_listener.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/builder.h"

class RigidbodyCollider : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(RigidbodyCollider, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<RigidbodyCollider>& b);
  float hitInterval = 1;
  float hitTimer = 0;
  engine::Ref<engine::Rigidbody> rb;

  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(engine::Collision& c) override;
};
