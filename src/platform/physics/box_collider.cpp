/*
 * Builds the world shape of a box from its size, its center and the object's world frame, taking
 * the oriented form only when the frame is rotated.
 */
#include "platform/physics/box_collider.h"

#include "platform/physics/world_frame.h"
#include "platform/reflect/builder.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& b) { b.Field("size", &BoxCollider::size); }

Shape3D BoxCollider::WorldShape() const {
  WorldFrame f = WorldFrame::Of(GetTransform());
  Vec3 c = f.Point(center);
  if (!(f.rotation == Quat::Identity())) return Shape3D::OrientedBox(c, f.rotation, Vec3::Scale(size * 0.5f, f.scale));
  // Halved because e is applied on both sides of c.
  Vec3 e = f.Extents(size * 0.5f);
  return Shape3D::Box({c - e, c + e});
}

}  // namespace engine
