// Keeps its object's forward axis pointed at a target every frame.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"

class CameraLookAt : public engine::Component {
  ENGINE_COMPONENT(CameraLookAt, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CameraLookAt>& b);
  engine::Ref<engine::Transform> target;
  void Update() override;
};
