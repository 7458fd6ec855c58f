#include "menus/register_menus.h"

#include "platform/reflect/builder.h"

namespace game {

void RegisterMenus() {
  using engine::TypeOf;
}

}  // namespace game
