/*
 * Moves 2D bodies through one step and turns contacts into listener calls and collision records.
 * Integrate takes the force and torque gathered on a body, updates its velocities and then writes
 * the new pose to its transform. The contact functions choose a name or listener method by phase,
 * with Exit as the fallback for whatever is neither Enter nor Stay.
 */
#include "platform/physics/world2d_traits.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace engine {

void World2DTraits::Integrate(Rigidbody2D& b, Vec2 gravity, float dt) {
  using C = RigidbodyConstraints2D;
  // Forces are taken and cleared before the early return, so a body that is not simulated or not
  // dynamic doesn't store them up for a later step.
  Vec2 force = b.force_;
  float torque = b.torque_;
  b.force_ = {};
  b.torque_ = 0;
  if (!b.simulated || b.bodyType != RigidbodyType2D::Dynamic) return;
  // Velocity first, then the position moves by the new velocity.
  float invMass = 1.0f / std::max(b.mass, 1e-6f);
  // Gravity is an acceleration and ignores mass, while force is divided by it: force 10 on mass 2
  // over 0.02 s adds 0.1.
  Vec2 v = b.velocity + (gravity * b.gravityScale + force * invMass) * dt;
  float w = b.angularVelocity + torque * invMass * dt;
  // Dividing slows the body without reversing it, however long the step: drag 2 over 0.5 s halves
  // the speed.
  if (b.linearDrag > 0) v = v * (1.0f / (1.0f + dt * b.linearDrag));
  if (b.angularDrag > 0) w *= 1.0f / (1.0f + dt * b.angularDrag);
  // Freezing comes after gravity, forces and drag, so nothing gathered this step leaks into a
  // locked axis.
  if (HasAll(b.constraints, C::FreezePositionX)) v.x = 0;
  if (HasAll(b.constraints, C::FreezePositionY)) v.y = 0;
  if (HasAll(b.constraints, C::FreezeRotation)) w = 0;
  b.velocity = v;
  b.angularVelocity = w;
  Transform& t = b.GetTransform();
  if (v.x != 0 || v.y != 0) {
    Vec3 p = t.Position();
    t.SetPosition({p.x + v.x * dt, p.y + v.y * dt, p.z});
  }
  // AngleAxis takes degrees, so angular velocity here is in degrees per second, unlike the 3D
  // step, which converts from radians.
  if (w != 0) t.SetRotation(Quat::AngleAxis(w * dt, {0, 0, 1}) * t.Rotation());
}

int World2DTraits::FreeAxes(const Rigidbody2D& b) {
  int axes = 0;
  if (!HasAll(b.constraints, RigidbodyConstraints2D::FreezePositionX)) axes |= kAxisX;
  if (!HasAll(b.constraints, RigidbodyConstraints2D::FreezePositionY)) axes |= kAxisY;
  return axes;
}

const char* World2DTraits::TriggerName(ContactPhase p) {
  return p == ContactPhase::Enter  ? "OnTriggerEnter2D"
         : p == ContactPhase::Stay ? "OnTriggerStay2D"
                                   : "OnTriggerExit2D";
}

const char* World2DTraits::CollisionName(ContactPhase p) {
  return p == ContactPhase::Enter  ? "OnCollisionEnter2D"
         : p == ContactPhase::Stay ? "OnCollisionStay2D"
                                   : "OnCollisionExit2D";
}

void World2DTraits::Call(ContactListener2D& l, ContactPhase p, Collider2D& other) {
  if (p == ContactPhase::Enter) l.OnTriggerEnter2D(other);
  else if (p == ContactPhase::Stay) l.OnTriggerStay2D(other);
  else l.OnTriggerExit2D(other);
}

void World2DTraits::Call(ContactListener2D& l, ContactPhase p, Collision2D& c) {
  if (p == ContactPhase::Enter) l.OnCollisionEnter2D(c);
  else if (p == ContactPhase::Stay) l.OnCollisionStay2D(c);
  else l.OnCollisionExit2D(c);
}

Collision2D World2DTraits::MakeCollision(Collider2D& self, Collider2D& other, Rigidbody2D* selfBody,
                                         Rigidbody2D* otherBody, Vec2 towardSelf, const Manifold2D& m, ContactPhase p) {
  Collision2D c;
  c.collider = &other;
  c.otherCollider = &self;
  c.rigidbody = otherBody;
  c.otherRigidbody = selfBody;
  // The other's velocity as seen from self, a missing body counting as still: self at (3, 0)
  // against a bare collider gives (-3, 0).
  c.relativeVelocity = (otherBody ? otherBody->velocity : Vec2{}) - (selfBody ? selfBody->velocity : Vec2{});
  // Separation is negative while shapes overlap, so depth 0.1 is stored as -0.1; an Exit record
  // has no contact point.
  if (p != ContactPhase::Exit) c.contacts.push_back({m.point, towardSelf, -m.depth});
  return c;
}

}  // namespace engine
