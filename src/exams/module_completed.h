// A marker the scene data may put on module objects; it does nothing.
#pragma once
#include "platform/reflect/builder.h"

class ModuleCompleted : public engine::Component {
  ENGINE_COMPONENT(ModuleCompleted, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ModuleCompleted>&) {}
};
