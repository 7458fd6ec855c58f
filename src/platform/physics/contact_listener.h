// What 3D contact callbacks receive, and the interface that components
// implement to hear them. Callbacks go to the active, enabled components
// on the collider's object and on its body's object when that differs.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
  Vec3 point;
  Vec3 normal;           // out of the other collider, toward this one
  float separation = 0;  // negative while overlapping
};

// Valid for the duration of the callback; copy the Refs to keep them.
struct Collision {
  Ref<Collider> collider;  // the other collider
  Ref<Collider> thisCollider;
  Ref<Rigidbody> rigidbody;            // the other collider's body, if any
  Vec3 relativeVelocity;               // the other body's velocity minus this one's
  std::vector<ContactPoint> contacts;  // empty on exit
  SceneObject& OtherObject() const;    // the other collider's object
};

class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*collision*/) {}
  virtual void OnCollisionStay(Collision& /*collision*/) {}
  virtual void OnCollisionExit(Collision& /*collision*/) {}
};

}  // namespace engine
