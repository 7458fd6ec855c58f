// Queries of the current engine's 2D world, from the colliders' current
// transforms. Triggers count unless the world's queriesHitTriggers is off.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/physics_types.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Ref<Rigidbody2D> rigidbody;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // distance / the ray's length (0 for unlimited rays)
  explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics2D {
 public:
  static Vec2 Gravity();
  static void SetGravity(Vec2 g);
  // The nearest collider along the ray; one that contains `origin` is hit
  // at distance 0.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, int layerMask = kAllLayers);
  // The first collider (in creation order) that contains the point.
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);
};

}  // namespace engine
