// At every broadcast click, puts its object at a random height between 5
// and 13, keeping its ground position.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"

class Teleport : public engine::Component {
  ENGINE_COMPONENT(Teleport, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Teleport>& b);
  void OnEnable() override;
  void OnDisable() override;
  void TeleportYPosition();

 private:
  engine::ListenerId listener_ = 0;
};
