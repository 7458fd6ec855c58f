// Removes its object a while after it started (effect copies).
#pragma once
#include "platform/reflect/builder.h"

class autoDestroy : public engine::Component {
  ENGINE_COMPONENT(autoDestroy, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<autoDestroy>& b);
  float time = 2;
  void Start() override;

 private:
  void DestroySelf();
};
