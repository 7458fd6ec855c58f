// On a panel: the medium rectangle replaces the top banner while the panel
// is open, and the top banner comes back when it closes.
#pragma once
#include "platform/reflect/builder.h"

class ShowHideMedRect : public engine::Component {
  ENGINE_COMPONENT(ShowHideMedRect, engine::Component)
 public:
  void OnEnable() override;
  void OnDisable() override;
};
