// A drop image that returns to its rest place whenever it is empty.
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/builder.h"

class Waterdrop : public engine::Component {
  ENGINE_COMPONENT(Waterdrop, engine::Component)
 public:
  engine::Vec3 Pos;  // its world position when it started

  void Start() override;
  void Update() override;
};
