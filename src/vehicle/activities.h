// Marks the activities of a city scene for the scene data; it has no
// behaviour and no fields.
#pragma once
#include "platform/reflect/builder.h"

class Activities : public engine::Component {
  ENGINE_COMPONENT(Activities, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Activities>& b);
};
