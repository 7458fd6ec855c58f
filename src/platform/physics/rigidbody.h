// A 3D rigid body. Unless kinematic it falls with gravity (when
// `useGravity`), takes forces and drag and is pushed out of static and
// kinematic colliders; a kinematic body moves only when its transform is
// moved. It drives the colliders on its object and on descendants that
// have no body of their own. Angular velocity is in radians per second;
// torque acts with an inertia equal to the mass on every axis.
// Forces and impulses add up during the step and act at integration,
// after the components' FixedUpdate: a velocity set there and an impulse
// added there both count.
#pragma once
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

namespace engine {

template <class>
class PhysicsWorld;

class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody, Component)
 public:
  static void Reflect(TypeBuilder<Rigidbody>& b);

  float mass = 1;
  bool useGravity = true;
  bool isKinematic = false;
  Vec3 velocity;
  Vec3 angularVelocity;  // radians per second, world axes
  float drag = 0;
  float angularDrag = 0.05f;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // `force` in the body's own axes.
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // A force at a world point: the force, and the torque it makes about
  // the body's position.
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

  void SetKinematic(bool k) { isKinematic = k; }
  void SetUseGravity(bool g) { useGravity = g; }
  void SetConstraints(int mask) { constraints = RigidbodyConstraints(mask); }

  void OnEnable() final;
  void OnDisable() final;

 private:
  template <class>
  friend class PhysicsWorld;
  friend struct World3DTraits;
  Vec3 force_, torque_;            // accelerations over the next step
  Vec3 impulse_, angularImpulse_;  // velocity changes at the next integration
  int slot_ = -1;
};

}  // namespace engine
