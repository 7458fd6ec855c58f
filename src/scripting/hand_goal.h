// Holding a hand at a goal in the inverse-kinematics pass, and letting go.
#pragma once
#include "platform/anim/animator.h"
#include "platform/scene/transform.h"

namespace hand_goal {

inline void Hold(engine::Animator& anim, engine::AvatarIKGoal hand, const engine::Transform& goal) {
  anim.SetIKPositionWeight(hand, 1);
  anim.SetIKRotationWeight(hand, 1);
  anim.SetIKPosition(hand, goal.Position());
  anim.SetIKRotation(hand, goal.Rotation());
}

inline void ReleaseBoth(engine::Animator& anim) {
  for (engine::AvatarIKGoal hand : {engine::AvatarIKGoal::LeftHand, engine::AvatarIKGoal::RightHand}) {
    anim.SetIKPositionWeight(hand, 0);
    anim.SetIKRotationWeight(hand, 0);
  }
}

}  // namespace hand_goal
