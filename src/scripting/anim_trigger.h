// Raises `Trigger` when an animation event calls `AnimTirggerT`.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class AnimTrigger : public engine::Component {
  ENGINE_COMPONENT(AnimTrigger, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<AnimTrigger>& b);
  engine::Event Trigger;
  void AnimTirggerT();
};
