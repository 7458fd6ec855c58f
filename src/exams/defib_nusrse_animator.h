// The nurse at the defibrillator: raises her "canDefib" flag for a moment,
// long enough for her animation controller to take its transition.
#pragma once
#include "platform/anim/animator.h"
#include "platform/reflect/builder.h"

class DefibNusrseAnimator : public engine::Component {
  ENGINE_COMPONENT(DefibNusrseAnimator, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DefibNusrseAnimator>& b);
  engine::Ref<engine::Animator> animator;  // on its own object, fetched at start

  static constexpr float kPulseSeconds = 0.1f;

  void Start() override;
  void CanDefib(bool value);
  void DisableDefibOn();
};
