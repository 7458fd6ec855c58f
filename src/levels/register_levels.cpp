#include "levels/register_levels.h"

#include "platform/reflect/builder.h"

namespace game {

void RegisterLevels() {
  using engine::TypeOf;
}

}  // namespace game
