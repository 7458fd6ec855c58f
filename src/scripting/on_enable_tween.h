// Glides its object to a fixed world position over a second whenever it is enabled.
#pragma once
#include "platform/reflect/builder.h"

class OnEnableTween : public engine::Component {
  ENGINE_COMPONENT(OnEnableTween, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<OnEnableTween>& b);
  engine::Vec3 SetPos;
  void OnEnable() override;
};
