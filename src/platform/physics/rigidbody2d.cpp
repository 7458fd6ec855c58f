/*
 * Takes forces and torques for a 2D body and joins it to the 2D physics system while it is
 * enabled. Impulses go straight into the velocities, while forces are summed, not yet divided by
 * mass.
 */
#include "platform/physics/rigidbody2d.h"

#include <algorithm>

#include "platform/physics/physics2d_system.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"

namespace engine {

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& b) {
  b.Field("bodyType", &Rigidbody2D::bodyType)
      .Field("mass", &Rigidbody2D::mass)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("velocity", &Rigidbody2D::velocity)
      .Field("angularVelocity", &Rigidbody2D::angularVelocity)
      .Field("linearDrag", &Rigidbody2D::linearDrag)
      .Field("angularDrag", &Rigidbody2D::angularDrag)
      .Field("constraints", &Rigidbody2D::constraints)
      .Field("simulated", &Rigidbody2D::simulated)
      .Handler("SetKinematic", &Rigidbody2D::SetKinematic)
      .Handler("SetSimulated", &Rigidbody2D::SetSimulated)
      .Handler("SetGravityScale", &Rigidbody2D::SetGravityScale)
      .Handler("SetConstraints", &Rigidbody2D::SetConstraints);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // An impulse of 6 on mass 2 adds 3 at once, so a later write to velocity replaces it.
  if (mode == ForceMode2D::Impulse) velocity += force / std::max(mass, 1e-6f);
  else force_ += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  // The mass serves as the inertia here.
  if (mode == ForceMode2D::Impulse) angularVelocity += torque / std::max(mass, 1e-6f);
  else torque_ += torque;
}

void Rigidbody2D::SetKinematic(bool kinematic) {
  // Passing false gives Dynamic even when the body was static before.
  bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
}

void Rigidbody2D::OnEnable() {
  if (auto* s = GetEngine().GetSystem<Physics2DSystem>()) s->Add(*this);
}

void Rigidbody2D::OnDisable() {
  // Only the pending sums are cleared; impulses already in the velocities stay.
  force_ = {};
  torque_ = 0;
  if (auto* s = GetEngine().GetSystem<Physics2DSystem>()) s->Remove(*this);
}

}  // namespace engine
