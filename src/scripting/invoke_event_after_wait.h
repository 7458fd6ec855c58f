// A placeholder that scene data may carry; it has no fields and no
// behaviour.
#pragma once
#include "platform/reflect/builder.h"

class InvokeEventAfterWait : public engine::Component {
  ENGINE_COMPONENT(InvokeEventAfterWait, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<InvokeEventAfterWait>& b);
};
