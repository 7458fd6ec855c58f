// Constraint switches for a rigid body (the engine's freeze mask: position
// x, y, z = 2, 4, 8; rotation x, y, z = 16, 32, 64; all = 126).
#pragma once
#include "platform/physics/rigidbody.h"

struct RigidBodyManager {
  static void FreezeAllConstraints(engine::Rigidbody& rb) { rb.SetConstraints(126); }
  static void UnFreezeAllConstraints(engine::Rigidbody& rb) { rb.SetConstraints(0); }
  // Replaces the whole mask.
  static void FreezeConstraint(engine::Rigidbody& rb, int constraint) { rb.SetConstraints(constraint); }
  static void UnFreezeConstraint(engine::Rigidbody& rb, int constraint) {
    rb.SetConstraints(int(rb.constraints) & ~constraint);
  }
};
