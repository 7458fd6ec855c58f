// Spins its object about the vertical axis at 100 degrees per second of game time.
#pragma once
#include "platform/reflect/builder.h"

class Rotate : public engine::Component {
  ENGINE_COMPONENT(Rotate, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Rotate>& b);
  engine::Vec3 angle;
  void Start() override;
  void Update() override;
};
