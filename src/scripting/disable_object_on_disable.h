// Switches an object off (when one is set) whenever this component is disabled.
#pragma once
#include "platform/reflect/builder.h"

class DisableObjectOnDisable : public engine::Component {
  ENGINE_COMPONENT(DisableObjectOnDisable, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DisableObjectOnDisable>& b);
  engine::Ref<engine::SceneObject> objectToDisable;
  void OnDisable() override;
};
