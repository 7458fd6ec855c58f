// Switches an object off whenever this component is enabled.
#pragma once
#include "platform/reflect/builder.h"

class DisableObjectOnEnable : public engine::Component {
  ENGINE_COMPONENT(DisableObjectOnEnable, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DisableObjectOnEnable>& b);
  engine::Ref<engine::SceneObject> objectToDisable;
  void OnEnable() override;
};
