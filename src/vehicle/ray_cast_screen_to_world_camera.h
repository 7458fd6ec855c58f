// Logs the name of whatever the pointer's ray from a camera hits.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/render/camera.h"

class RayCastScreenToWorldCamera : public engine::Component {
  ENGINE_COMPONENT(RayCastScreenToWorldCamera, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<RayCastScreenToWorldCamera>& b);
  engine::Ref<engine::Camera> camera;
  float rayDistance = 5;
  void Update() override;
};
