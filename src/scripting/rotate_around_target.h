// Orbits its object about the vertical axis through a target, turning the object with the orbit.
#pragma once
#include "platform/reflect/builder.h"

class RotateAroundTarget : public engine::Component {
  ENGINE_COMPONENT(RotateAroundTarget, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<RotateAroundTarget>& b);
  engine::Ref<engine::Transform> target;
  float rotationSpeed = 0;
  void Update() override;
};
