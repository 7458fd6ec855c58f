// The 2D world as an engine system: one shared fixed step (PhysicsWorld)
// and the 2D queries. See docs/facilities/physics.md for the rules.
#pragma once
#include <vector>

#include "platform/core/system.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world2d_traits.h"

namespace engine {

class Physics2DSystem : public System, public PhysicsWorld<World2DTraits> {
 public:
  explicit Physics2DSystem(Engine& engine) : PhysicsWorld(engine) {}
  void OnFixedStep(float dt) override { Step(dt); }

  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const;
  // Colliders containing the point, in creation order.
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask) const;
};

}  // namespace engine
