/*
 * Registers the sphere's radius as a field and builds its world shape from the transform.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/world_frame.h"
#include "platform/reflect/builder.h"

namespace engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& b) { b.Field("radius", &SphereCollider::radius); }

Shape3D SphereCollider::WorldShape() const {
  WorldFrame f = WorldFrame::Of(GetTransform());
  // Absolute values let a mirrored axis count: scale (-3, 1, 2) gives 3, so radius 0.5 becomes
  // 1.5.
  float s = std::max({std::fabs(f.scale.x), std::fabs(f.scale.y), std::fabs(f.scale.z)});
  return Shape3D::Sphere(f.Point(center), radius * s);
}

}  // namespace engine
