#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/physics/physics3d_system.h"
#include "platform/reflect/builder.h"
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
// The change a force makes: to the velocity now (impulse, velocity change)
// or as an acceleration over the next step (force, acceleration).
void Apply(Vec3 f, ForceMode mode, float mass, Vec3& now, Vec3& overStep) {
  float invMass = 1.0f / std::max(mass, 1e-6f);
  switch (mode) {
    case ForceMode::Force: overStep += f * invMass; break;
    case ForceMode::Acceleration: overStep += f; break;
    case ForceMode::Impulse: now += f * invMass; break;
    case ForceMode::VelocityChange: now += f; break;
  }
}
}  // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) { Apply(force, mode, mass, velocity, force_); }

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
  AddForce(GetTransform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) { Apply(torque, mode, mass, angularVelocity, torque_); }

void Rigidbody::OnEnable() {
  if (auto* s = GetEngine().GetSystem<Physics3DSystem>()) s->Add(*this);
}

void Rigidbody::OnDisable() {
  force_ = {};
  torque_ = {};
  if (auto* s = GetEngine().GetSystem<Physics3DSystem>()) s->Remove(*this);
}

}  // namespace engine
