/*
 * Both trigger callbacks filter the collider through Matches and then call EnableLookAt, which is
 * also a handler that can be called by name.
 */
#include "scripting/look_at_trigger_point.h"

#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

void LookAtTriggerPoint::Reflect(engine::TypeBuilder<LookAtTriggerPoint>& b) {
  b.Field("arrow", &LookAtTriggerPoint::arrow)
      .Field("arrowTarget", &LookAtTriggerPoint::arrowTarget)
      .Field("nameOfTriggerObject", &LookAtTriggerPoint::nameOfTriggerObject)
      .Handler("EnableLookAt", &LookAtTriggerPoint::EnableLookAt);
}

bool LookAtTriggerPoint::Matches(engine::Collider& other) const {
  // This is a substring test: "Player" also accepts an object called "Player (1)", and an empty
  // name accepts every object.
  return other.Owner().Name().find(nameOfTriggerObject) != std::string::npos;
}

void LookAtTriggerPoint::OnTriggerStay(engine::Collider& other) {
  // Stay repeats while the contact lasts, so the same target is set again each time.
  if (Matches(other)) EnableLookAt(true);
}

void LookAtTriggerPoint::OnTriggerExit(engine::Collider& other) {
  if (Matches(other)) EnableLookAt(false);
}

void LookAtTriggerPoint::EnableLookAt(bool enable) {
  engine::LookAtFollower& follower = *arrow;
  follower.Owner().SetActive(enable);
  if (enable) follower.SetTarget(arrowTarget.Get());
  else follower.ClearTarget();
}
