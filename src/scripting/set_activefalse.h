// Counts calls and switches its own object off at the sixth.
#pragma once
#include "platform/reflect/builder.h"

class SetActivefalse : public engine::Component {
  ENGINE_COMPONENT(SetActivefalse, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SetActivefalse>& b);
  int count = 0;
  void DisableThis();
};
