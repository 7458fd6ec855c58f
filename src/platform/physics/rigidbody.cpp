/*
 * Gathers the forces and torques on a 3D body into pending sums and joins the body to the 3D
 * physics system while it is enabled. The Add calls all end in Apply, which turns the input into a
 * velocity change or an acceleration, and velocity itself is left alone here.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/physics/physics3d_system.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace engine {

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& b) {
  b.Field("mass", &Rigidbody::mass)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("velocity", &Rigidbody::velocity)
      .Field("angularVelocity", &Rigidbody::angularVelocity)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("constraints", &Rigidbody::constraints)
      .Handler("SetKinematic", &Rigidbody::SetKinematic)
      .Handler("SetUseGravity", &Rigidbody::SetUseGravity)
      .Handler("SetConstraints", &Rigidbody::SetConstraints);
}

namespace {
// The change a force makes: a velocity change at the next integration
// (impulse, velocity change) or an acceleration over the next step (force,
// acceleration).
void Apply(Vec3 f, ForceMode mode, float mass, Vec3& kick, Vec3& overStep) {
  // The floor keeps a zero or negative mass from dividing by zero or turning the push around. A
  // Force of 10 on mass 2 adds 5 to overStep.
  float invMass = 1.0f / std::max(mass, 1e-6f);
  switch (mode) {
    case ForceMode::Force: overStep += f * invMass; break;
    case ForceMode::Acceleration: overStep += f; break;
    case ForceMode::Impulse: kick += f * invMass; break;
    case ForceMode::VelocityChange: kick += f; break;
  }
}
}  // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) { Apply(force, mode, mass, impulse_, force_); }

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
  AddForce(GetTransform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) { Apply(torque, mode, mass, angularImpulse_, torque_); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  AddForce(force, mode);
  // The arm runs from the body's position to the point: arm (1, 0, 0) with force (0, 1, 0) gives
  // torque (0, 0, 1).
  AddTorque(Vec3::Cross(worldPoint - GetTransform().Position(), force), mode);
}

void Rigidbody::OnEnable() {
  if (auto* s = GetEngine().GetSystem<Physics3DSystem>()) s->Add(*this);
}

void Rigidbody::OnDisable() {
  // Pending sums are dropped so that they don't act after a later enable; velocity is kept.
  force_ = {};
  torque_ = {};
  impulse_ = {};
  angularImpulse_ = {};
  if (auto* s = GetEngine().GetSystem<Physics3DSystem>()) s->Remove(*this);
}

}  // namespace engine
