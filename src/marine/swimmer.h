// A body that floats while it is in water: every physics step in water it
// is pushed up by `Buoyancy` times its weight at mass 1.
#pragma once
#include "platform/physics/rigidbody.h"
#include "platform/reflect/builder.h"

class Swimmer : public engine::Component {
  ENGINE_COMPONENT(Swimmer, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Swimmer>& b);
  bool IsInWater = false;  // written by the water volume (Liquid)
  float Buoyancy = 0;
  engine::Ref<engine::Rigidbody> rb;

  void Start() override;
  void FixedUpdate() override;
};
