/*
 * Turns collisions with ragdoll parts into hit reactions, spaced out by a timer that Update
 * advances and OnCollisionEnter resets.
 */
#include "vehicle/rigidbody_collider.h"

#include "platform/core/log.h"
#include "platform/packages/ragdoll_body_part.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void RigidbodyCollider::Reflect(TypeBuilder<RigidbodyCollider>& b) {
  b.Field("hitInterval", &RigidbodyCollider::hitInterval);
}

void RigidbodyCollider::OnEnable() {
  rb = GetComponent<Rigidbody>();
  if (!rb) Log::Info("RigidbodyCollider: warning, no Rigidbody on " + Owner().Name());
  // Starting at the full interval lets the body hit as soon as one Update has added time, with no
  // initial wait.
  hitTimer = hitInterval;
}

void RigidbodyCollider::Update() { hitTimer += GetEngine().GetTime().DeltaTime(); }

void RigidbodyCollider::OnCollisionEnter(Collision& c) {
  if (hitTimer <= hitInterval) return;
  RagdollBodyPart* part = c.collider ? c.collider->Owner().GetComponent<RagdollBodyPart>() : nullptr;
  if (part && rb) part->StartHitReaction(rb->velocity * rb->mass);
  // A collision without a ragdoll part restarts the wait too.
  hitTimer = 0;
}
