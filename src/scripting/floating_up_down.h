// Bobs its object up and down about its start height, in phase with the game time since the game started.
#pragma once
#include "platform/reflect/builder.h"

class FloatingUpDown : public engine::Component {
  ENGINE_COMPONENT(FloatingUpDown, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<FloatingUpDown>& b);
  float amplitude = 0;
  float speed = 0;
  float tempVal = 0;
  engine::Vec3 tempPos;
  void Start() override;
  void Update() override;
};
