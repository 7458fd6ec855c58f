/*
 * Moves 3D bodies through one step and turns contacts into listener calls and collision records.
 * Integrate empties a body's four accumulators, works out linear and angular velocity, then writes
 * position and rotation to the transform. The contact functions pick a name or method by phase,
 * and MakeCollision describes a contact from the side of one collider.
 */
#include "platform/physics/world3d_traits.h"

#include "platform/scene/transform.h"

namespace engine {

void World3DTraits::Integrate(Rigidbody& b, Vec3 gravity, float dt) {
  using C = RigidbodyConstraints;
  // All four are copied and cleared before the kinematic check, so pushes on a kinematic body are
  // dropped instead of firing once it turns dynamic.
  Vec3 accel = b.force_, angularAccel = b.torque_, kick = b.impulse_, spin = b.angularImpulse_;
  b.force_ = {};
  b.torque_ = {};
  b.impulse_ = {};
  b.angularImpulse_ = {};
  if (b.isKinematic) return;
  // Velocity first, then the position moves by the new velocity.
  Vec3 v = b.velocity + kick + ((b.useGravity ? gravity : Vec3{}) + accel) * dt;
  // The spin is added whole, as an instant change, while the acceleration is spread over dt; the
  // linear line above treats kick and accel the same way.
  Vec3 w = b.angularVelocity + spin + angularAccel * dt;
  if (b.drag > 0) v *= 1.0f / (1.0f + dt * b.drag);
  if (b.angularDrag > 0) w *= 1.0f / (1.0f + dt * b.angularDrag);
  // Locks apply after drag and impulses, so even a direct kick can't move a frozen axis.
  if (HasAll(b.constraints, C::FreezePositionX)) v.x = 0;
  if (HasAll(b.constraints, C::FreezePositionY)) v.y = 0;
  if (HasAll(b.constraints, C::FreezePositionZ)) v.z = 0;
  if (HasAll(b.constraints, C::FreezeRotationX)) w.x = 0;
  if (HasAll(b.constraints, C::FreezeRotationY)) w.y = 0;
  if (HasAll(b.constraints, C::FreezeRotationZ)) w.z = 0;
  b.velocity = v;
  b.angularVelocity = w;
  Transform& t = b.GetTransform();
  if (v != Vec3{}) t.SetPosition(t.Position() + v * dt);
  float speed = w.Length();
  // The length of w is the rate in radians per second and its direction the axis: (0, 2, 0) over
  // 0.02 s turns about 2.29 degrees around y. The check above avoids dividing by zero when the
  // body isn't turning.
  if (speed > 0) t.SetRotation(Quat::AngleAxis(speed * dt * kRad2Deg, w / speed) * t.Rotation());
}

int World3DTraits::FreeAxes(const Rigidbody& b) {
  using C = RigidbodyConstraints;
  // These bits match the freeAxes mask of Collide: freezing y alone leaves 1 + 4 = 5.
  int axes = 0;
  if (!HasAll(b.constraints, C::FreezePositionX)) axes |= 1;
  if (!HasAll(b.constraints, C::FreezePositionY)) axes |= 2;
  if (!HasAll(b.constraints, C::FreezePositionZ)) axes |= 4;
  return axes;
}

const char* World3DTraits::TriggerName(ContactPhase p) {
  return p == ContactPhase::Enter ? "OnTriggerEnter" : p == ContactPhase::Stay ? "OnTriggerStay" : "OnTriggerExit";
}

const char* World3DTraits::CollisionName(ContactPhase p) {
  return p == ContactPhase::Enter  ? "OnCollisionEnter"
         : p == ContactPhase::Stay ? "OnCollisionStay"
                                   : "OnCollisionExit";
}

void World3DTraits::Call(ContactListener& l, ContactPhase p, engine::Collider& other) {
  if (p == ContactPhase::Enter) l.OnTriggerEnter(other);
  else if (p == ContactPhase::Stay) l.OnTriggerStay(other);
  else l.OnTriggerExit(other);
}

void World3DTraits::Call(ContactListener& l, ContactPhase p, engine::Collision& c) {
  if (p == ContactPhase::Enter) l.OnCollisionEnter(c);
  else if (p == ContactPhase::Stay) l.OnCollisionStay(c);
  else l.OnCollisionExit(c);
}

engine::Collision World3DTraits::MakeCollision(engine::Collider& self, engine::Collider& other, Rigidbody* selfBody,
                                               Rigidbody* otherBody, Vec3 towardSelf, const Manifold3D& m,
                                               ContactPhase p) {
  engine::Collision c;
  c.collider = &other;
  c.thisCollider = &self;
  c.rigidbody = otherBody;
  // Other minus self, with a missing body taken as still, so two bodies moving alike give zero.
  c.relativeVelocity = (otherBody ? otherBody->velocity : Vec3{}) - (selfBody ? selfBody->velocity : Vec3{});
  // Depth is negated into a separation, and an Exit record keeps its contacts empty.
  if (p != ContactPhase::Exit) c.contacts.push_back({m.point, towardSelf, -m.depth});
  return c;
}

}  // namespace engine
