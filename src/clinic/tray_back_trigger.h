// A tray that plays its "Back" animation once it is empty; the trigger is
// pulled again in every frame it stays empty.
#pragma once
#include "platform/reflect/builder.h"

class TrayBackTrigger : public engine::Component {
  ENGINE_COMPONENT(TrayBackTrigger, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<TrayBackTrigger>& b);
  void Update() override;
};
