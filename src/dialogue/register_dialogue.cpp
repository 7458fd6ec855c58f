#include "dialogue/register_dialogue.h"

#include "platform/reflect/builder.h"

namespace game {

void RegisterDialogue() {
  using engine::TypeOf;
}

}  // namespace game
