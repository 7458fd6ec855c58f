#include "platform/physics/module_physics.h"

namespace engine {

void RegisterPhysicsModule() {}

}  // namespace engine
