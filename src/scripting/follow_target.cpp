/*
 * Awake looks the agent up once; Update gives it the player's current position and skips frames
 * without a player.
 */
#include "scripting/follow_target.h"

#include "platform/scene/scene_object.h"

void FollowTarget::Reflect(engine::TypeBuilder<FollowTarget>& b) { b.Field("player", &FollowTarget::player); }

void FollowTarget::Awake() { nav = GetComponent<engine::NavMeshAgent>(); }

void FollowTarget::Update() {
  engine::Transform* who = player.Get();
  if (!who) return;
  nav->SetDestination(who->Position());
}
