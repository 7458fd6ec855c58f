// A 2D circle around `offset`; the radius grows with the larger of the
// object's x and y scale.
#pragma once
#include "platform/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  ENGINE_COMPONENT(CircleCollider2D, Collider2D)
 public:
  static void Reflect(TypeBuilder<CircleCollider2D>& b);

  float radius = 0.5f;

  Shape2D WorldShape() const override;
};

}  // namespace engine
