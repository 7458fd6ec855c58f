// Walks its object toward a destination on the ground plane: x and z
// change at `speed` units a second (scaled time), y stays as it is; it
// turns toward where it walks at `angularSpeed` degrees a second and
// stops within `stoppingDistance`. The whole ground counts as walkable.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {

class NavMeshAgent : public Component {
  ENGINE_COMPONENT(NavMeshAgent, Component)
 public:
  static void Reflect(TypeBuilder<NavMeshAgent>& b);

  float speed = 3.5f;
  float angularSpeed = 120;
  float stoppingDistance = 0;
  bool isStopped = false;  // holds still but keeps the destination
  bool updateRotation = true;

  // Always reachable here, so always true.
  bool SetDestination(Vec3 worldPoint);
  void ResetPath();
  // Puts the object there at once (y included) and drops the destination.
  void Warp(Vec3 worldPoint);
  void Stop() { isStopped = true; }
  void Resume() { isStopped = false; }

  bool HasPath() const { return hasPath_; }
  Vec3 Destination() const { return destination_; }
  // Ground-plane distance to the destination; 0 without one.
  float RemainingDistance() const;
  Vec3 Velocity() const { return velocity_; }

  void Update() override;

 private:
  void TurnToward(Vec3 direction, float dt);
  Vec3 destination_;
  Vec3 velocity_;
  bool hasPath_ = false;
};

}  // namespace engine
