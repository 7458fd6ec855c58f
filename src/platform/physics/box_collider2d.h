// A 2D box. With `size` left at (0, 0) on an object with a rect transform
// the box is the rectangle itself (its size and pivot, then the object's
// scale), so UI objects collide where they are drawn.
#pragma once
#include "platform/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D, Collider2D)
 public:
  static void Reflect(TypeBuilder<BoxCollider2D>& b);

  Vec2 size;  // (0, 0): from the rect transform

  Shape2D WorldShape() const override;
  // The box in the object's own units: centre and full size.
  void LocalBox(Vec2& center, Vec2& fullSize) const;
};

}  // namespace engine
