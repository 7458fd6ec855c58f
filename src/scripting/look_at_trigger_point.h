// Shows a pointing arrow aimed at a target while a named object is inside
// its trigger volume, and hides it when that object leaves.
#pragma once
#include <string>

#include "platform/packages/look_at_follower.h"
#include "platform/physics/contact_listener.h"
#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"

class LookAtTriggerPoint : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(LookAtTriggerPoint, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LookAtTriggerPoint>& b);
  engine::Ref<engine::LookAtFollower> arrow;
  engine::Ref<engine::Transform> arrowTarget;
  std::string nameOfTriggerObject;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void EnableLookAt(bool enable);

 private:
  bool Matches(engine::Collider& other) const;
};
