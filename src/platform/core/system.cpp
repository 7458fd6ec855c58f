/*
 * Builds the process-wide registry on first use and never destroys it.
 */
#include "platform/core/system.h"

namespace engine {

SystemRegistry& SystemRegistry::Get() {
  static SystemRegistry* r = new SystemRegistry();
  return *r;
}

}  // namespace engine
