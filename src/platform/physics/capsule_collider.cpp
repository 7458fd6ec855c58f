/*
 * Reduces a capsule to a world-space segment and a radius, which is the form Shape3D takes.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/world_frame.h"
#include "platform/reflect/builder.h"

namespace engine {

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& b) {
  b.Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

Shape3D CapsuleCollider::WorldShape() const {
  WorldFrame f = WorldFrame::Of(GetTransform());
  const float s[3] = {std::fabs(f.scale.x), std::fabs(f.scale.y), std::fabs(f.scale.z)};
  // Clamped because it indexes s; the modulo below then picks the two other axes.
  int axis = std::clamp(direction, 0, 2);
  float along = s[axis], across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float r = std::fabs(radius) * across;
  // Half the segment without its caps: height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5. When
  // the height is no more than twice the radius this is 0, both ends meet and the capsule becomes
  // a sphere.
  float half = std::max(0.0f, std::fabs(height) * along * 0.5f - r);
  Vec3 unit = axis == 0 ? Vec3::Right() : axis == 1 ? Vec3::Up() : Vec3::Forward();
  Vec3 c = f.Point(center), d = f.rotation * unit * half;
  return Shape3D::Capsule(c - d, c + d, r);
}

}  // namespace engine
