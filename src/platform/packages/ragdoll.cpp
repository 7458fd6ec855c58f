/*
 * Remembers the latest hit and runs a countdown in Update; the ragdoll counts as limp while that
 * countdown is above zero.
 */
#include "platform/packages/ragdoll.h"

#include "platform/packages/ragdoll_body_part.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"

namespace engine {

void Ragdoll::Reflect(TypeBuilder<Ragdoll>& b) { b.Field("limpDuration", &Ragdoll::limpDuration); }

void Ragdoll::StartHitReaction(RagdollBodyPart* part, Vec3 force) {
  lastPart_.Reset(part);
  lastForce_ = force;
  limpLeft_ = limpDuration;
  ++hits_;
}

// The downcast holds because StartHitReaction is the sole writer of lastPart_ and stores a
// RagdollBodyPart there.
RagdollBodyPart* Ragdoll::LastHitPart() const { return static_cast<RagdollBodyPart*>(lastPart_.Get()); }

void Ragdoll::Update() {
  // The last step may end slightly below zero, which IsLimp reads as no longer limp.
  if (limpLeft_ > 0) limpLeft_ -= GetEngine().GetTime().DeltaTime();
}

}  // namespace engine
