// Walks its object to a destination. With a navigation mesh (the scene
// has static geometry, see NavigationSystem) it follows a Detour path
// around walls, steers around other agents, keeps its feet on the mesh
// and moves in the fixed step; it stops within `stoppingDistance` of the
// destination once nothing stands between them. Without a mesh it walks
// straight on the ground plane in Update: x and z change at `speed`
// units a second (scaled time), y stays as it is. Either way it turns
// toward where it walks at `angularSpeed` degrees a second. With a
// `speedParameter` it tells an animator how fast it walks, so a character
// walks with its legs moving and stands idle when it stops.
#pragma once
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {

class NavMeshAgent : public Component {
  ENGINE_COMPONENT(NavMeshAgent, Component)
 public:
  static void Reflect(TypeBuilder<NavMeshAgent>& b);

  float speed = 3.5f;
  float angularSpeed = 120;
  float acceleration = 8;  // on the mesh, units per second per second
  float radius = 0.3f;     // on the mesh, kept from walls and other agents
  float stoppingDistance = 0;
  bool isStopped = false;  // holds still but keeps the destination
  bool updateRotation = true;
  // Each frame the speed it walks at across (m/s) goes into this float
  // parameter of `animator` (none: an Animator on its object); "" leaves
  // every animator alone.
  Ref<Animator> animator;
  std::string speedParameter;

  // False when a navigation mesh exists and nothing walkable is near the
  // point (the agent then keeps its old destination).
  bool SetDestination(Vec3 worldPoint);
  void ResetPath();
  // Puts the object there at once (y included) and drops the destination.
  void Warp(Vec3 worldPoint);
  void Stop() { isStopped = true; }
  void Resume() { isStopped = false; }

  bool HasPath() const { return hasPath_; }
  Vec3 Destination() const { return destination_; }
  // Ground-plane distance to the destination; 0 without one. On the mesh,
  // along the path's next corners.
  float RemainingDistance() const;
  Vec3 Velocity() const { return velocity_; }
  // On the mesh and within the stopping distance.
  bool Arrived() const { return arrived_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class NavigationSystem;
  void TurnToward(Vec3 direction, float dt);
  void Walk();
  void TellAnimator();
  Vec3 destination_;
  Vec3 velocity_;
  bool hasPath_ = false;
  // Kept by the navigation system.
  int crowdIndex_ = -1;
  int slot_ = -1;
  bool requested_ = false;  // the crowd has the destination
  bool arrived_ = false;
  float pathLeft_ = 0;
  Vec3 placed_;  // where the crowd last put it
};

}  // namespace engine
