// Base of the 2D colliders. A collider takes part in contacts while it is
// enabled and its object is active; with `isTrigger` it reports overlaps
// (enter, stay, exit) instead of pushing bodies apart.
#pragma once
#include "platform/core/math.h"
#include "platform/physics/shape2d.h"
#include "platform/scene/component.h"

namespace engine {

template <class>
class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
  ENGINE_COMPONENT(Collider2D, Component)
 public:
  static void Reflect(TypeBuilder<Collider2D>& b);

  bool isTrigger = false;
  Vec2 offset;  // in the object's own units, before scale

  // The shape in world space now, from the current transforms.
  virtual Shape2D WorldShape() const = 0;
  // The box around the shape; z is the object's world z (zero depth).
  Bounds WorldBounds() const;
  bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
  // The nearest enabled body on this object or above it, or null.
  Rigidbody2D* AttachedRigidbody() const;
  void SetIsTrigger(bool t) { isTrigger = t; }

  void OnEnable() final;
  void OnDisable() final;

 private:
  template <class>
  friend class PhysicsWorld;
  int slot_ = -1;
};

}  // namespace engine
