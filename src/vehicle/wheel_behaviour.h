// Spins a wheel mesh with the input and switches its trail effects on at
// (nearly) full input and off below it, only at the crossings. The wheel
// also rolls with the vehicle: every frame it turns by the distance its
// object travelled along its forward direction over `wheelRadius`, so it
// spins with the robot's speed, backwards when reversing, and stands still
// when the robot does.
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
  float wheelRadius = 0.3f;  // scene units; 0: the wheel turns only by RotateWheels

  void Start() override;
  void Update() override;

  void RotateWheels(float inputVal);
  void EmitTrail(float input);

 private:
  engine::Vec3 last_;  // where the wheel's object was the frame before
};
