/*
 * Places a circle in the world from its offset and the object's frame.
 */
#include "platform/physics/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/world_frame.h"
#include "platform/reflect/builder.h"

namespace engine {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& b) { b.Field("radius", &CircleCollider2D::radius); }

Shape2D CircleCollider2D::WorldShape() const {
  WorldFrame f = WorldFrame::Of(GetTransform());
  Vec3 c = f.Point({offset.x, offset.y, 0});
  // A circle cannot stretch unevenly, so one factor serves both axes. The absolute values keep
  // mirroring from shrinking it: scale (-3, 2) gives 3, and radius 0.5 becomes 1.5.
  float s = std::max(std::fabs(f.scale.x), std::fabs(f.scale.y));
  return Shape2D::Circle({c.x, c.y}, radius * s);
}

}  // namespace engine
