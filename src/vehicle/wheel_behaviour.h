// Spins a wheel mesh with the input and switches its trail effects on at
// (nearly) full input and off below it, only at the crossings.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"

class WheelBehaviour : public engine::Component {
  ENGINE_COMPONENT(WheelBehaviour, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<WheelBehaviour>& b);
  engine::Ref<engine::SceneObject> Wheel;
  float rotationSpeed = 0;  // degrees of spin per unit of input per call
  std::vector<engine::Ref<engine::SceneObject>> WheelTrails;
  bool trailEnabled = false;

  void RotateWheels(float inputVal);
  void EmitTrail(float input);
};
