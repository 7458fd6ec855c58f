// Queries of the current engine's 3D world, from the colliders' current
// transforms. Rays that start inside a collider do not hit it (a camera
// inside a zone still sees past it). Triggers count unless the world's
// queriesHitTriggers is off. Camera rays come from Camera::ScreenPointToRay.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/physics_types.h"
#include "platform/render/camera.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  Vec3 point;   // on the collider's surface
  Vec3 normal;  // of that surface
  float distance = 0;
};

class Physics {
 public:
  static Vec3 Gravity();
  static void SetGravity(Vec3 g);
  // The nearest collider along the ray within maxDistance.
  static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask = kAllLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hit) { return Raycast(ray, kInfinity, hit); }
  // A sphere of `radius` swept along the ray; `distance` is how far its
  // centre travelled. Colliders it starts in are not hit.
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = kAllLayers);
  // Layers whose colliders never meet in contacts (both ways).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Queries see transforms moved since the last physics step or phase.
  static void SyncTransforms();
  // Colliders touching the sphere, in creation order.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers);
};

}  // namespace engine
