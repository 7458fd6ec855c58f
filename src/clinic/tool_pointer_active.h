// Shows an instrument's hint pointer each time the instrument's step opens.
#pragma once
#include "platform/reflect/builder.h"

class ToolPointerActive : public engine::Component {
  ENGINE_COMPONENT(ToolPointerActive, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ToolPointerActive>& b);
  engine::Ref<engine::SceneObject> Pointer;
  void OnEnable() override;
};
