// A shortcut for trying a level: completes the parking without driving.
#pragma once
#include "platform/reflect/builder.h"

class InvokeNextEventTest : public engine::Component {
  ENGINE_COMPONENT(InvokeNextEventTest, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<InvokeNextEventTest>& b);
  void InvokeNxtEvent();
};
