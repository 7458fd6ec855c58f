// Inverse-kinematics goals of an animated character and the interface of
// components that set them in the IK pass (after the frame's tweens).
#pragma once
#include "platform/core/math.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
constexpr int kAvatarIKGoalCount = 4;

// One goal as the IK pass left it; the front end draws the hand goals.
struct IkGoal {
  Vec3 position;
  Quat rotation;
  float positionWeight = 0;  // 0..1
  float rotationWeight = 0;  // 0..1
};

// Implemented by components on an animator's object. Called once a frame
// per active, enabled animator; goal weights start each pass at 0, so a
// listener that sets nothing holds no goal.
class AnimatorIkListener {
 public:
  virtual ~AnimatorIkListener() = default;
  virtual void OnAnimatorIK(int layer) = 0;
};

}  // namespace engine
