#include "platform/packages/module_packages.h"

namespace engine {

void RegisterPackagesModule() {}

}  // namespace engine
