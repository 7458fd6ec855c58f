// What 2D contact callbacks receive, and the interface that components
// implement to hear them. Callbacks go to the active, enabled components
// on the collider's object and on its body's object when that differs.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;           // out of the other collider, toward this one
  float separation = 0;  // negative while overlapping
};

// Valid for the duration of the callback; copy the Refs to keep them.
struct Collision2D {
  Ref<Collider2D> collider;       // the other collider
  Ref<Collider2D> otherCollider;  // this side's collider
  Ref<Rigidbody2D> rigidbody;     // the other collider's body, if any
  Ref<Rigidbody2D> otherRigidbody;
  Vec2 relativeVelocity;                 // the other body's velocity minus this one's
  std::vector<ContactPoint2D> contacts;  // empty on exit
  SceneObject& OtherObject() const;      // the other collider's object
};

class ContactListener2D {
 public:
  virtual ~ContactListener2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
};

}  // namespace engine
