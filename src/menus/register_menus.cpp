#include "menus/register_menus.h"

#include "menus/level_selection_manager.h"
#include "menus/sound_manager.h"
#include "platform/reflect/builder.h"

namespace game {

void RegisterMenus() {
  using engine::TypeOf;
  TypeOf<SoundManager>();
  TypeOf<LevelSelectionManager>();
}

}  // namespace game
