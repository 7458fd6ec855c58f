// Keeps the ray from a camera through the pointer; nothing reads it.
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/builder.h"
#include "platform/render/camera.h"

class RayCast : public engine::Component {
  ENGINE_COMPONENT(RayCast, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<RayCast>& b);
  engine::Ref<engine::Camera> portalCamera;
  std::string nameOfHitObject;
  float rayDistance = 50;
  engine::Ray ray;
  void Update() override;
};
