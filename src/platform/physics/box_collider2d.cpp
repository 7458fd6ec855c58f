/*
 * Works out a 2D box in the object's own units, then carries its centre and half size through the
 * world frame into an axis-aligned shape.
 */
#include "platform/physics/box_collider2d.h"

#include "platform/physics/world_frame.h"
#include "platform/reflect/builder.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& b) { b.Field("size", &BoxCollider2D::size); }

void BoxCollider2D::LocalBox(Vec2& center, Vec2& fullSize) const {
  center = offset;
  fullSize = size;
  // Both components must be zero for the fallback: a size of (0, 3) is used as it stands.
  if (size.x != 0 || size.y != 0) return;
  if (const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform())) {
    fullSize = rect->size;
    // Moves from the pivot to the middle of the rectangle, on top of offset. A pivot of (0, 0)
    // with size (100, 40) adds (50, 20); a pivot of (0.5, 0.5) adds nothing.
    center += Vec2{(0.5f - rect->pivot.x) * rect->size.x, (0.5f - rect->pivot.y) * rect->size.y};
  }
}

Shape2D BoxCollider2D::WorldShape() const {
  Vec2 c, s;
  LocalBox(c, s);
  WorldFrame f = WorldFrame::Of(GetTransform());
  Vec3 wc = f.Point({c.x, c.y, 0});
  Vec3 e = f.Extents({s.x * 0.5f, s.y * 0.5f, 0});
  return Shape2D::Box({wc.x - e.x, wc.y - e.y}, {wc.x + e.x, wc.y + e.y});
}

}  // namespace engine
