// A 3D box of `size` around `center`. A rotated box keeps its turn against
// capsules, spheres and rays (a ramp); against other boxes it collides as
// the axis-aligned box around it, which is also its world bounds.
#pragma once
#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider, Collider)
 public:
  static void Reflect(TypeBuilder<BoxCollider>& b);

  Vec3 size{1, 1, 1};

  Shape3D WorldShape() const override;
};

}  // namespace engine
