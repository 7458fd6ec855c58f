// Relays an animation event of a fade into `AnimTrigger`, and lets the
// animation switch its own object off.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class FadeTrigger : public engine::Component {
  ENGINE_COMPONENT(FadeTrigger, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<FadeTrigger>& b);
  engine::Event AnimTrigger;
  void AnimationTrigger();
  void DisableAnimObj();
};
