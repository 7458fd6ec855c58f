#include "game/register.h"

#include "platform/modules.h"

namespace game {

void RegisterGameTypes() {
  engine::RegisterPlatformModules();
}

}  // namespace game
