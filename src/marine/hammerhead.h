// The hammerhead shark: the number keys 1 to 7 switch its animation states
// (idle, swim, turns, fast swim, attack, die); turns, the attack and dying
// go back to swimming (or lying still) after their own moves.
#pragma once
#include "platform/anim/animator.h"
#include "platform/reflect/builder.h"
#include "platform/schedule/sequence.h"

class Hammerhead : public engine::Component {
  ENGINE_COMPONENT(Hammerhead, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Hammerhead>& b);
  // Fast (key 5) also wakes a resting shark ("idle" false), so the later of
  // Rest and Fast wins whichever came first. Off: the key table alone, under
  // which Fast after Rest keeps resting.
  bool fastEndsRest = false;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Animator> anim;
  engine::Sequence swim();
  engine::Sequence swimfast();
  engine::Sequence die();
};
