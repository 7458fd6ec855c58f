/*
 * Steers hand IK from two flags that Ischeck sets together; Start must have found the Animator
 * before OnAnimatorIK runs.
 */
#include "scripting/bpik.h"

#include "platform/scene/scene_object.h"
#include "scripting/hand_goal.h"

void BPIK::Reflect(engine::TypeBuilder<BPIK>& b) {
  b.Field("leftHand", &BPIK::leftHand)
      .Field("rightHand", &BPIK::rightHand)
      .Field("onOkL", &BPIK::onOkL)
      .Field("onOkR", &BPIK::onOkR)
      .Handler("Ischeck", &BPIK::Ischeck);
}

void BPIK::Start() { m_Animator = GetComponent<engine::Animator>(); }

void BPIK::OnAnimatorIK(int) {
  engine::Animator& anim = *m_Animator;
  // The order matters: with only the left flag set, the left goal is held; with only the right
  // set, the later release undoes it.
  if (onOkR) hand_goal::Hold(anim, engine::AvatarIKGoal::RightHand, *rightHand);
  else hand_goal::ReleaseBoth(anim);
  if (onOkL) hand_goal::Hold(anim, engine::AvatarIKGoal::LeftHand, *leftHand);
  else hand_goal::ReleaseBoth(anim);
}

void BPIK::Ischeck(bool check) { onOkL = onOkR = check; }
