// Hides a neighbouring object (another button) whenever this one is enabled.
#pragma once
#include "platform/reflect/builder.h"

class OnEnableBtn : public engine::Component {
  ENGINE_COMPONENT(OnEnableBtn, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<OnEnableBtn>& b);
  engine::Ref<engine::SceneObject> Nabur;
  void OnEnable() override;
};
