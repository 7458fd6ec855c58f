/*
 * Passes two hand goals to the Animator that Start looks up, whenever the IK callback runs with
 * `lE` set.
 */
#include "scripting/custom_animator_ik.h"

#include "platform/scene/scene_object.h"
#include "scripting/hand_goal.h"

void CustomAnimatorIK::Reflect(engine::TypeBuilder<CustomAnimatorIK>& b) {
  b.Field("leftHandPosition", &CustomAnimatorIK::leftHandPosition)
      .Field("rightHandPosition", &CustomAnimatorIK::rightHandPosition)
      .Field("lE", &CustomAnimatorIK::lE);
}

void CustomAnimatorIK::Start() { anim = GetComponent<engine::Animator>(); }

void CustomAnimatorIK::OnAnimatorIK(int) {
  // With `lE` clear this method neither holds nor releases the hands.
  if (!lE) return;
  hand_goal::Hold(*anim, engine::AvatarIKGoal::LeftHand, *leftHandPosition);
  hand_goal::Hold(*anim, engine::AvatarIKGoal::RightHand, *rightHandPosition);
}
