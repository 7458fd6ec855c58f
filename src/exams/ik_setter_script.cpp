/*
 * Fetches the Animator of its own object at start. In each inverse-kinematics pass it then gives
 * both hand goals full weight and copies the position and rotation of the two target objects into
 * them.
 */
#include "exams/ik_setter_script.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace engine;

void IKSetterScript::Reflect(TypeBuilder<IKSetterScript>& b) {
  b.Field("leftHandPosition", &IKSetterScript::leftHandPosition)
      .Field("rightHandPostiion", &IKSetterScript::rightHandPostiion);
}

void IKSetterScript::Start() { m_Animator.Reset(Owner().GetComponent<Animator>()); }

void IKSetterScript::OnAnimatorIK(int) {
  Animator& a = *m_Animator;
  for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
    a.SetIKPositionWeight(goal, 1);
    a.SetIKRotationWeight(goal, 1);
  }
  // The targets are read anew in each pass, so the hands follow a target that moves.
  Transform& left = leftHandPosition->GetTransform();
  a.SetIKPosition(AvatarIKGoal::LeftHand, left.Position());
  a.SetIKRotation(AvatarIKGoal::LeftHand, left.Rotation());
  Transform& right = rightHandPostiion->GetTransform();
  a.SetIKPosition(AvatarIKGoal::RightHand, right.Position());
  a.SetIKRotation(AvatarIKGoal::RightHand, right.Rotation());
}
