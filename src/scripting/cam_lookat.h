// Keeps its object's forward axis pointed at a target every frame.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"

class CamLookat : public engine::Component {
  ENGINE_COMPONENT(CamLookat, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CamLookat>& b);
  engine::Ref<engine::Transform> Target;
  void Update() override;
};
