/*
 * Static front for the 3D world: each call looks up the current engine's system afresh and
 * forwards to it, so no world is held between calls. Without an engine or a system, setters do
 * nothing and queries find nothing.
 */
#include "platform/physics/physics.h"

#include <cmath>

#include "platform/physics/physics3d_system.h"
#include "platform/runtime/engine.h"

namespace engine {

namespace {
Physics3DSystem* World() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<Physics3DSystem>() : nullptr;
}
}  // namespace

Vec3 Physics::Gravity() {
  Physics3DSystem* w = World();
  return w ? w->gravity : Vec3{0, -9.81f, 0};
}

// With no world the value is dropped, and Gravity() goes on returning its fallback of -9.81 along
// y.
void Physics::SetGravity(Vec3 g) {
  if (Physics3DSystem* w = World()) w->gravity = g;
}

// A ray is a sweep of radius 0. `hit` is written only on success, so after false it keeps its old
// contents.
bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask) {
  Physics3DSystem* w = World();
  return w && w->Cast(ray, 0, maxDistance, layerMask, hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask) {
  Physics3DSystem* w = World();
  return w && w->Cast(ray, std::fabs(radius), maxDistance, layerMask, hit);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (Physics3DSystem* w = World()) w->layers.Ignore(a, b, ignore);
}

// Layers outside 0..31 always collide, so a pair such as (40, 3) reads as not ignored even after a
// call to ignore it.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  Physics3DSystem* w = World();
  return w && !w->layers.Collides(a, b);
}

void Physics::SyncTransforms() {
  if (Physics3DSystem* w = World()) w->SyncTransforms();
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask) {
  Physics3DSystem* w = World();
  return w ? w->OverlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

}  // namespace engine
