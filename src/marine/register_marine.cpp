#include "marine/register_marine.h"

#include "platform/reflect/builder.h"

namespace game {

void RegisterMarine() {
  using engine::TypeOf;
}

}  // namespace game
