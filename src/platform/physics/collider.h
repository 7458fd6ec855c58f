// Base of the 3D colliders. A collider takes part in contacts while it is
// enabled and its object is active; with `isTrigger` it reports overlaps
// (enter, stay, exit) instead of pushing bodies apart.
#pragma once
#include "platform/core/math.h"
#include "platform/physics/shape3d.h"
#include "platform/scene/component.h"

namespace engine {

template <class>
class PhysicsWorld;
class Rigidbody;
struct Ray;
struct RaycastHit;

class Collider : public Component {
  ENGINE_COMPONENT(Collider, Component)
 public:
  static void Reflect(TypeBuilder<Collider>& b);

  bool isTrigger = false;
  Vec3 center;  // in the object's own units, before scale

  // The shape in world space now, from the current transforms.
  virtual Shape3D WorldShape() const = 0;
  Bounds WorldBounds() const { return WorldShape().box; }
  // Moves its own object without a rigid body (a character controller).
  virtual bool MovesItself() const { return false; }
  // The nearest enabled body on this object or above it, or null.
  Rigidbody* AttachedRigidbody() const;
  // This collider alone; a ray starting inside it misses.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  void SetIsTrigger(bool t) { isTrigger = t; }

  void OnEnable() final;
  void OnDisable() final;

 private:
  template <class>
  friend class PhysicsWorld;
  int slot_ = -1;
};

}  // namespace engine
