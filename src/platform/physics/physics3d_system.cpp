#include "platform/physics/physics3d_system.h"

#include <algorithm>

namespace engine {

bool Physics3DSystem::Cast(const Ray& ray, float radius, float maxDistance, int layerMask, RaycastHit& hit) const {
  Vec3 dir = ray.direction.Normalized();
  if (dir.SqrLength() == 0 || !(maxDistance >= 0)) return false;
  Collider* best = nullptr;
  float bestDistance = 0;
  Vec3 bestNormal;
  for (Collider* c : Colliders()) {
    float d;
    Vec3 n;
    if (!Queryable(*c, layerMask) || !RaycastShape(c->WorldShape(), ray.origin, dir, maxDistance, radius, d, n))
      continue;
    if (best && (d > bestDistance || (d == bestDistance && c->CreationOrder() > best->CreationOrder()))) continue;
    best = c;
    bestDistance = d;
    bestNormal = n;
  }
  if (!best) return false;
  hit = {};
  hit.collider = best;
  hit.rigidbody = best->AttachedRigidbody();
  hit.point = ray.origin + dir * bestDistance - bestNormal * radius;
  hit.normal = bestNormal;
  hit.distance = bestDistance;
  return true;
}

std::vector<Collider*> Physics3DSystem::OverlapSphere(Vec3 center, float radius, int layerMask) const {
  std::vector<Collider*> out;
  Shape3D probe = Shape3D::Sphere(center, radius);
  for (Collider* c : Colliders()) {
    Manifold3D m;
    if (Queryable(*c, layerMask) && Collide(probe, c->WorldShape(), m)) out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->CreationOrder() < b->CreationOrder(); });
  return out;
}

}  // namespace engine
