// A transform's world position, rotation and scale read once, so a shape
// can map several local points without walking the hierarchy each time.
#pragma once
#include <cmath>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace engine {

struct WorldFrame {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};

  static WorldFrame Of(const Transform& t) { return {t.Position(), t.Rotation(), t.LossyScale()}; }
  Vec3 Point(Vec3 local) const {
    Vec3 scaled = Vec3::Scale(local, scale);
    return position + (rotation == Quat::Identity() ? scaled : rotation * scaled);  // most colliders are not turned
  }
  // Half extents in world axes of a local box with half size `h`.
  Vec3 Extents(Vec3 h) const {
    if (rotation == Quat::Identity())
      return {std::fabs(scale.x * h.x), std::fabs(scale.y * h.y), std::fabs(scale.z * h.z)};
    Vec3 ax = rotation * Vec3{scale.x * h.x, 0, 0};
    Vec3 ay = rotation * Vec3{0, scale.y * h.y, 0};
    Vec3 az = rotation * Vec3{0, 0, scale.z * h.z};
    return {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
            std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
  }
};

// True when the component or any object above it is waiting to be destroyed.
inline bool DestroyPending(const Component& c) {
  if (c.IsDestroyPending()) return true;
  for (const SceneObject* o = &c.Owner(); o; o = o->Parent())
    if (o->IsDestroyPending()) return true;
  return false;
}

inline bool InLayerMask(const SceneObject& o, int layerMask) {
  int layer = o.Layer();
  return layer < 0 || layer > 31 || ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

}  // namespace engine
