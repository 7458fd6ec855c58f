// What the shared fixed step needs to know about the 2D world.
#pragma once
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_listener2d.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/shape2d.h"

namespace engine {

// Gives step code written against a traits type its 2D types and operations under common names.
// Its functions are static and hold no state, so what lasts between steps lives in the bodies and
// transforms passed in. The aliases and function names match those of the 3D traits, so a change
// to one signature usually needs the same change in the other.
struct World2DTraits {
  using Body = Rigidbody2D;
  using Collider = Collider2D;
  using Shape = Shape2D;
  using Manifold = Manifold2D;
  using Vec = Vec2;
  using Listener = ContactListener2D;
  using Collision = Collision2D;

  static Vec2 DefaultGravity() { return {0, -9.81f}; }
  // Semi-implicit Euler for dynamic bodies; clears the step's forces.
  static void Integrate(Rigidbody2D& b, Vec2 gravity, float dt);
  static bool Simulated(const Rigidbody2D& b) { return b.simulated; }
  static bool Dynamic(const Rigidbody2D& b) { return b.bodyType == RigidbodyType2D::Dynamic; }
  // Wider than Dynamic: every body type except Static counts, even those Integrate leaves alone.
  static bool Moving(const Rigidbody2D& b) { return b.bodyType != RigidbodyType2D::Static; }
  static int FreeAxes(const Rigidbody2D& b);
  // Lifts the 2D extents into the 3D Bounds type with no thickness, all at z = 0.
  static Bounds BoxOf(const Shape2D& s) { return {{s.min.x, s.min.y, 0}, {s.max.x, s.max.y, 0}}; }

  static const char* TriggerName(ContactPhase p);
  static const char* CollisionName(ContactPhase p);
  static void Call(ContactListener2D& l, ContactPhase p, Collider2D& other);
  static void Call(ContactListener2D& l, ContactPhase p, Collision2D& c);
  static Collision2D MakeCollision(Collider2D& self, Collider2D& other, Rigidbody2D* selfBody, Rigidbody2D* otherBody,
                                   Vec2 towardSelf, const Manifold2D& m, ContactPhase p);
};

}  // namespace engine
