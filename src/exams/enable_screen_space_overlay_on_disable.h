// On a module panel: when the panel goes away, the HUD canvas is drawn
// straight over the screen again.
#pragma once
#include "platform/reflect/builder.h"

class EnableScreenSpaceOverlayOnDisable : public engine::Component {
  ENGINE_COMPONENT(EnableScreenSpaceOverlayOnDisable, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EnableScreenSpaceOverlayOnDisable>&) {}
  void OnDisable() override;
};
