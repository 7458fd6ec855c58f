#include "foundation/register_foundation.h"

#include "platform/reflect/builder.h"

namespace game {

void RegisterFoundation() {
  using engine::TypeOf;
}

}  // namespace game
