// What the shared fixed step needs to know about the 3D world.
#pragma once
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape3d.h"

namespace engine {

// Gives step code written against a traits type its 3D types and operations, under the same names
// as the 2D traits. Because Collider and Collision are also aliases in here, the signatures spell
// out the engine:: types they mean. Nothing is stored; the functions work on the bodies, shapes
// and listeners handed to them.
struct World3DTraits {
  using Body = Rigidbody;
  using Collider = engine::Collider;
  using Shape = Shape3D;
  using Manifold = Manifold3D;
  using Vec = Vec3;
  using Listener = ContactListener;
  using Collision = engine::Collision;

  static Vec3 DefaultGravity() { return {0, -9.81f, 0}; }
  // Semi-implicit Euler for non-kinematic bodies; clears the step's forces.
  static void Integrate(Rigidbody& b, Vec3 gravity, float dt);
  // 3D bodies have no switch like the 2D `simulated`, so the answer is fixed.
  static bool Simulated(const Rigidbody&) { return true; }
  static bool Dynamic(const Rigidbody& b) { return !b.isKinematic; }
  // Kinematic bodies count as moving too, though Integrate doesn't move them; Dynamic tells the
  // two apart.
  static bool Moving(const Rigidbody&) { return true; }
  static int FreeAxes(const Rigidbody& b);
  static Bounds BoxOf(const Shape3D& s) { return s.box; }

  static const char* TriggerName(ContactPhase p);
  static const char* CollisionName(ContactPhase p);
  static void Call(ContactListener& l, ContactPhase p, engine::Collider& other);
  static void Call(ContactListener& l, ContactPhase p, engine::Collision& c);
  static engine::Collision MakeCollision(engine::Collider& self, engine::Collider& other, Rigidbody* selfBody,
                                         Rigidbody* otherBody, Vec3 towardSelf, const Manifold3D& m, ContactPhase p);
};

}  // namespace engine
