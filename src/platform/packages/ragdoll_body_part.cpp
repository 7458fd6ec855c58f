/*
 * Ties a body part to its ragdoll in Awake and forwards hits to it, naming itself as the part that
 * was struck.
 */
#include "platform/packages/ragdoll_body_part.h"

#include "platform/reflect/builder.h"
#include "platform/scene/scene_object.h"

namespace engine {

void RagdollBodyPart::Reflect(TypeBuilder<RagdollBodyPart>& b) { b.Field("ragdoll", &RagdollBodyPart::ragdoll); }

void RagdollBodyPart::Awake() {
  if (!ragdoll) ragdoll.Reset(Owner().GetComponentInParent<Ragdoll>());
}

// Relies on ragdoll being set, by configuration or by Awake, before the first hit.
void RagdollBodyPart::StartHitReaction(Vec3 force) { ragdoll->StartHitReaction(this, force); }

}  // namespace engine
