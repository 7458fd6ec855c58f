// Switches an object on whenever this component is enabled.
#pragma once
#include "platform/reflect/builder.h"

class EnableObjectOnEnable : public engine::Component {
  ENGINE_COMPONENT(EnableObjectOnEnable, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EnableObjectOnEnable>& b);
  engine::Ref<engine::SceneObject> objectToEnable;
  void OnEnable() override;
};
