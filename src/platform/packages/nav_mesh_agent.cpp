/*
 * Holds an agent's destination and walking state, and walks the object itself while it is outside
 * the crowd. Enabling registers it with the NavigationSystem, which writes the private state
 * directly as a friend. crowdIndex_ decides which of the two moves the object, so they don't both
 * do it. A new destination is only stored here; the system's next fixed step hands it to the
 * crowd.
 */
#include "platform/packages/nav_mesh_agent.h"

#include <algorithm>

#include "platform/navigation/navigation_system.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace engine {

void NavMeshAgent::Reflect(TypeBuilder<NavMeshAgent>& b) {
  b.Field("speed", &NavMeshAgent::speed)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("radius", &NavMeshAgent::radius)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("isStopped", &NavMeshAgent::isStopped)
      .Field("updateRotation", &NavMeshAgent::updateRotation)
      .Field("animator", &NavMeshAgent::animator)
      .Field("speedParameter", &NavMeshAgent::speedParameter)
      .Handler("Stop", &NavMeshAgent::Stop)
      .Handler("Resume", &NavMeshAgent::Resume)
      .Handler("ResetPath", &NavMeshAgent::ResetPath);
}

namespace {
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

void NavMeshAgent::OnEnable() {
  if (auto* s = GetEngine().GetSystem<NavigationSystem>()) s->Add(*this);
}

void NavMeshAgent::OnDisable() {
  if (auto* s = GetEngine().GetSystem<NavigationSystem>()) s->Remove(*this);
  velocity_ = {};
  TellAnimator();  // switched off mid-stride, the character stops walking
}

bool NavMeshAgent::SetDestination(Vec3 p) {
  // A refused point returns before anything is changed. The check may build the mesh if the
  // colliders changed.
  if (auto* s = GetEngine().GetSystem<NavigationSystem>(); s && !s->Reachable(p)) return false;
  if (arrived_ && hasPath_ && Flat(p - GetTransform().Position()).Length() <= std::max(stoppingDistance, 0.05f)) {
    // Already there: asked again for a point it has stopped within reach of
    // (a follower told where its target stands every frame), it stays
    // stopped instead of setting off again and creeping into the target.
    destination_ = p;
    pathLeft_ = Flat(p - GetTransform().Position()).Length();
    return true;
  }
  destination_ = p;
  hasPath_ = true;
  // Makes Steer send the new goal even while the crowd is still walking to the old one.
  requested_ = false;
  arrived_ = false;
  // A straight-line estimate until the crowd's next step measures along the corners.
  pathLeft_ = Flat(p - GetTransform().Position()).Length();
  return true;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  requested_ = false;
  arrived_ = false;
  velocity_ = {};
}

void NavMeshAgent::Warp(Vec3 p) {
  // A jump of more than 0.01 units makes Steer take the agent out of the crowd and join it again
  // from here.
  GetTransform().SetPosition(p);
  ResetPath();
}

float NavMeshAgent::RemainingDistance() const {
  if (!hasPath_) return 0;
  if (crowdIndex_ >= 0) return pathLeft_;
  return Flat(destination_ - GetTransform().Position()).Length();
}

void NavMeshAgent::Update() {
  if (crowdIndex_ < 0) Walk();  // else the crowd walks it
  TellAnimator();
}

void NavMeshAgent::TellAnimator() {
  if (speedParameter.empty()) return;
  Animator* a = animator.Get();
  if (!a) a = Owner().GetComponent<Animator>();
  if (a && a->IsActiveAndEnabled()) a->SetFloat(speedParameter, Flat(velocity_).Length());
}

void NavMeshAgent::Walk() {
  // Cleared first, so every early return below reports a standing agent.
  velocity_ = {};
  if (!hasPath_ || isStopped) return;
  const float dt = GetEngine().GetTime().DeltaTime();
  Transform& t = GetTransform();
  Vec3 to = Flat(destination_ - t.Position());
  // Distance to the edge of the stopping circle: 5 units away with a stoppingDistance of 1 leaves
  // 4. Capping the step at this keeps the last one from overshooting.
  float left = to.Length() - std::max(0.0f, stoppingDistance);
  if (left <= 1e-5f || dt <= 0) return;
  Vec3 dir = to / to.Length();
  float step = std::min(std::max(0.0f, speed) * dt, left);
  t.SetPosition(t.Position() + dir * step);
  // The speed really walked, so a shortened last step reports less than `speed`.
  velocity_ = dir * (step / dt);
  if (updateRotation) TurnToward(dir, dt);
}

void NavMeshAgent::TurnToward(Vec3 direction, float dt) {
  Transform& t = GetTransform();
  Quat want = Quat::LookRotation(direction);
  float angle = Quat::Angle(t.Rotation(), want);
  if (angle < 1e-3f) return;
  float turn = angularSpeed * dt;
  // At 120 degrees a second, 0.02 s allows 2.4 degrees; with 60 to go that is a fraction of 0.04.
  // A turn that covers the rest lands exactly on the wanted rotation.
  t.SetRotation(turn >= angle ? want : Quat::Slerp(t.Rotation(), want, turn / angle));
}

}  // namespace engine
