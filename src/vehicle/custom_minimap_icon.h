// Marks a scene object as one with its own icon on the mini-map for the
// scene data; it has no behaviour and no fields.
#pragma once
#include "platform/reflect/builder.h"

class CustomMinimapIcon : public engine::Component {
  ENGINE_COMPONENT(CustomMinimapIcon, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CustomMinimapIcon>& b);
};
