// Marks the anaesthetic tube object; it has no behaviour.
#pragma once
#include "platform/reflect/builder.h"

class Tube : public engine::Component {
  ENGINE_COMPONENT(Tube, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Tube>& b);
};
