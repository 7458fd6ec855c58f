// The 3D world as an engine system: one shared fixed step (PhysicsWorld)
// and the 3D queries. See docs/facilities/physics.md for the rules.
#pragma once
#include <vector>

#include "platform/core/system.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world3d_traits.h"

namespace engine {

class Physics3DSystem : public System, public PhysicsWorld<World3DTraits> {
 public:
  explicit Physics3DSystem(Engine& engine) : PhysicsWorld(engine) {}
  void OnFixedStep(float dt) override { Step(dt); }

  // A ray (radius 0) or a swept sphere; see Physics.
  bool Cast(const Ray& ray, float radius, float maxDistance, int layerMask, RaycastHit& hit) const;
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask) const;
};

}  // namespace engine
