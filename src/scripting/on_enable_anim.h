// Holds a popping object still: when enabled its first child gets scale one and the animation controller on the object
// is switched off.
#pragma once
#include "platform/reflect/builder.h"

class OnEnableAnim : public engine::Component {
  ENGINE_COMPONENT(OnEnableAnim, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<OnEnableAnim>& b);
  void OnEnable() override;
  void OnDisable() override;
};
