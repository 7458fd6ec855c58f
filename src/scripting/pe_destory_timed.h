// A placeholder on pedestrians of the crowd: it does nothing.
#pragma once
#include "platform/reflect/builder.h"

class PEDestoryTimed : public engine::Component {
  ENGINE_COMPONENT(PEDestoryTimed, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PEDestoryTimed>& b);
};
