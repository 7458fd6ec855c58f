/*
 * Answers 2D queries by testing every collider of the world in turn. Shapes are computed from the
 * colliders during the query itself, so there is no index to refresh after a move.
 */
#include "platform/physics/physics2d_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

RaycastHit2D Physics2DSystem::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
  RaycastHit2D hit;
  float len = direction.Length();
  // Guards the division below; the negated comparison also turns away a NaN distance.
  if (len < 1e-12f || !(distance >= 0)) return hit;
  Vec2 dir = direction / len;
  Collider2D* best = nullptr;
  float bestDistance = 0;
  Vec2 bestNormal;
  for (Collider2D* c : Colliders()) {
    float d;
    Vec2 n;
    if (!Queryable(*c, layerMask) || !RaycastShape(c->WorldShape(), origin, dir, distance, d, n)) continue;
    // On equal distances the older collider wins, as list order changes when a removal moves the
    // last collider into the freed slot.
    if (best && (d > bestDistance || (d == bestDistance && c->CreationOrder() > best->CreationOrder()))) continue;
    best = c;
    bestDistance = d;
    bestNormal = n;
  }
  if (!best) return hit;
  hit.collider = best;
  hit.rigidbody = best->AttachedRigidbody();
  hit.point = origin + dir * bestDistance;
  hit.normal = bestNormal;
  hit.distance = bestDistance;
  // A ray of length 10 that hits at 4 gives 0.4; length 0 would divide 0 by 0.
  hit.fraction = std::isfinite(distance) && distance > 0 ? bestDistance / distance : 0;
  return hit;
}

std::vector<Collider2D*> Physics2DSystem::OverlapPointAll(Vec2 point, int layerMask) const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : Colliders())
    if (Queryable(*c, layerMask) && c->OverlapPoint(point)) out.push_back(c);
  std::sort(out.begin(), out.end(),
            [](Collider2D* a, Collider2D* b) { return a->CreationOrder() < b->CreationOrder(); });
  return out;
}

}  // namespace engine
