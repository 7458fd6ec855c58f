// The kind of examination a module root holds. Scene files write the field
// as "kind": their "type" key already names the component.
#pragma once
#include "exams/modules.h"
#include "platform/reflect/builder.h"

class ModuleType : public engine::Component {
  ENGINE_COMPONENT(ModuleType, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ModuleType>& b) { b.Field("kind", &ModuleType::type); }
  Modules type = Modules::WOUNDHEALINGLEG;
};
