// A turret-like object turned about its own y axis by the steering axis,
// its local yaw clamped to [minY, maxY] as read in 0..360 (so a range that
// straddles 0 jumps; give it ranges that do not).
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/builder.h"

class MoveObjectBasedOnInput : public engine::Component {
  ENGINE_COMPONENT(MoveObjectBasedOnInput, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<MoveObjectBasedOnInput>& b);
  float rotationSpeed = 5;  // degrees per second per unit of input
  float minY = 0;
  float maxY = 0;
  float horizontalInput = 0;
  engine::Vec3 eulerAngles;  // x, z: world angles at start; y: this frame's yaw step

  void Start() override;
  void Update() override;
};
