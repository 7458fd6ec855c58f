// Two-bone inverse kinematics for a limb made of parts: turns the upper
// part (shoulder) and the lower part (elbow) so the end part (hand) reaches
// a goal, bending in the plane the limb bends in now.
#pragma once
#include "platform/core/math.h"

namespace engine {

class Transform;

// Moves the end `weight` (0..1) of the way to `goal` (world space). A goal
// out of reach stretches the limb towards it as far as it goes. False when
// the limb has no length to bend.
bool SolveTwoBoneIk(Transform& upper, Transform& lower, const Transform& end, Vec3 goal, float weight);

}  // namespace engine
