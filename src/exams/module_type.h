// The kind of examination a module root holds.
#pragma once
#include "exams/modules.h"
#include "platform/reflect/builder.h"

class ModuleType : public engine::Component {
  ENGINE_COMPONENT(ModuleType, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ModuleType>& b) { b.Field("type", &ModuleType::type); }
  Modules type = Modules::WOUNDHEALINGLEG;
};
