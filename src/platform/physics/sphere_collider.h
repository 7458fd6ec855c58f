// A sphere around `center`; the radius grows with the largest axis of the
// object's scale.
#pragma once
#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider, Collider)
 public:
  static void Reflect(TypeBuilder<SphereCollider>& b);

  float radius = 0.5f;

  Shape3D WorldShape() const override;
};

}  // namespace engine
