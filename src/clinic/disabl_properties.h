// Removes a target (a cavity) once its image has faded out.
#pragma once
#include "platform/reflect/builder.h"

class DisablProperties : public engine::Component {
  ENGINE_COMPONENT(DisablProperties, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DisablProperties>& b);
  bool ischeck = false;
  engine::Ref<engine::SceneObject> Next;  // shown on removal when ischeck
  void Update() override;
};
