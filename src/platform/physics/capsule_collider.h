// A capsule around `center`: `height` end to end (caps included) along the
// object's x, y or z axis (`direction` 0, 1, 2), `radius` across. Scale
// along the axis stretches the height, the larger other axis the radius.
#pragma once
#include "platform/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  ENGINE_COMPONENT(CapsuleCollider, Collider)
 public:
  static void Reflect(TypeBuilder<CapsuleCollider>& b);

  float radius = 0.5f;
  float height = 2;
  int direction = 1;

  Shape3D WorldShape() const override;
};

}  // namespace engine
