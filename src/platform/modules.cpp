#include "platform/modules.h"

#include "platform/core/module_core.h"

namespace engine {

void RegisterPlatformModules() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCoreModule();
}

}  // namespace engine
