// One body part of a ragdoll; without a configured ragdoll it belongs to
// the nearest Ragdoll on its object or above it.
#pragma once
#include "platform/core/math.h"
#include "platform/packages/ragdoll.h"
#include "platform/scene/component.h"

namespace engine {

class RagdollBodyPart : public Component {
  ENGINE_COMPONENT(RagdollBodyPart, Component)
 public:
  static void Reflect(TypeBuilder<RagdollBodyPart>& b);

  Ref<Ragdoll> ragdoll;

  void Awake() override;
  Ragdoll* GetRagdoll() const { return ragdoll.Get(); }
  // Asks its ragdoll to react to a hit on this part.
  void StartHitReaction(Vec3 force);
};

}  // namespace engine
