// A 2D rigid body. Dynamic bodies fall with gravity x `gravityScale`, take
// forces and drag and are pushed out of static and kinematic colliders;
// kinematic bodies move only when their transform is moved; static bodies
// never move. It drives the colliders on its object and on descendants
// that have no body of their own. Units: world units (pixels on a UI
// canvas), seconds, degrees.
#pragma once
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

namespace engine {

template <class>
class PhysicsWorld;

class Rigidbody2D : public Component {
  ENGINE_COMPONENT(Rigidbody2D, Component)
 public:
  static void Reflect(TypeBuilder<Rigidbody2D>& b);

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  Vec2 velocity;
  float angularVelocity = 0;  // degrees per second about z
  float linearDrag = 0;
  float angularDrag = 0.05f;
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
  // Off: the body and its colliders take no part in the world at all.
  bool simulated = true;

  // Force: applied over the next step. Impulse: changes velocity now.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  // Kinematic, or back to dynamic.
  void SetKinematic(bool kinematic);
  void SetSimulated(bool s) { simulated = s; }
  void SetGravityScale(float g) { gravityScale = g; }
  void SetConstraints(int mask) { constraints = RigidbodyConstraints2D(mask); }

  void OnEnable() final;
  void OnDisable() final;

 private:
  template <class>
  friend class PhysicsWorld;
  friend struct World2DTraits;
  Vec2 force_;
  float torque_ = 0;
  int slot_ = -1;
};

}  // namespace engine
