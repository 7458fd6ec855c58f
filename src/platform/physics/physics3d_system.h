// The 3D world as an engine system: one shared fixed step (PhysicsWorld)
// and the 3D queries. See docs/facilities/physics.md for the rules.
//
// Queries search a QueryIndex of the colliders' shapes, taken at the
// first query after a frame starts, after each physics step, after the
// frame's updates and after any collider is added or removed. A component
// that moves colliders and queries again in the same phase says so with
// Moved (the character controller does) or SyncTransforms.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/system.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/query_index.h"
#include "platform/physics/world3d_traits.h"

namespace engine {

class Physics3DSystem : public System, public PhysicsWorld<World3DTraits> {
 public:
  explicit Physics3DSystem(Engine& engine) : PhysicsWorld(engine) {}
  void OnInput() override { stale_ = true; }
  void OnFixedStep(float dt) override {
    Step(dt);
    stale_ = true;
  }
  void OnAnimate() override { stale_ = true; }

  // A ray (radius 0) or a swept sphere; see Physics. `skip`, when given,
  // rules colliders out before the exact test.
  bool Cast(const Ray& ray, float radius, float maxDistance, int layerMask, RaycastHit& hit,
            const std::function<bool(const Collider&)>& skip = {}) const;
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask) const;
  // Every queryable collider touching `probe`, with its shape and the way
  // out: moving the probe by normal * depth separates them. Creation order.
  struct Overlap {
    Collider* collider;
    Manifold3D manifold;  // normal from the collider toward the probe
  };
  void OverlapShape(const Shape3D& probe, int layerMask, std::vector<Overlap>& out) const;

  const std::vector<Collider*>& AllColliders() const { return Colliders(); }
  uint64_t ColliderChanges() const { return PhysicsWorld::ColliderChanges(); }
  // The collider's transform moved since the index was taken.
  void Moved(Collider& c);
  // Retake the index at the next query.
  void SyncTransforms() { stale_ = true; }

 protected:
  void AfterIntegrate(float dt) override;

 private:
  void EnsureIndex() const;
  mutable QueryIndex index_;
  mutable std::vector<Collider*> items_;
  mutable std::vector<Shape3D> shapes_;
  mutable std::vector<Bounds> indexed_;
  mutable std::vector<uint32_t> extras_;  // moved out of their indexed box
  mutable std::vector<uint32_t> scratch_;
  mutable bool stale_ = true;
  mutable uint64_t changes_ = ~0ull;
};

}  // namespace engine
