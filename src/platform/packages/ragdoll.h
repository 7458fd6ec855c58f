// A character that can be knocked limp. A hit reaction on one of its body
// parts records the part and the force and leaves the ragdoll limp for
// `limpDuration` seconds of scaled time; a new hit starts the time again.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {

class RagdollBodyPart;

class Ragdoll : public Component {
  ENGINE_COMPONENT(Ragdoll, Component)
 public:
  static void Reflect(TypeBuilder<Ragdoll>& b);

  float limpDuration = 2;

  void StartHitReaction(RagdollBodyPart* part, Vec3 force);
  bool IsLimp() const { return limpLeft_ > 0; }
  RagdollBodyPart* LastHitPart() const;
  Vec3 LastHitForce() const { return lastForce_; }
  int HitCount() const { return hits_; }

  void Update() override;

 private:
  Ref<Component> lastPart_;
  Vec3 lastForce_;
  float limpLeft_ = 0;
  int hits_ = 0;
};

}  // namespace engine
