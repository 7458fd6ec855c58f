/*
 * Makes the dialogue enumeration and components known to the engine's reflection in a single call.
 */
#include "dialogue/register_dialogue.h"

#include "dialogue/btnmanage.h"
#include "dialogue/dialoge_manage.h"
#include "dialogue/dialogue_manager.h"
#include "platform/reflect/builder.h"

namespace game {

void RegisterDialogue() {
  using engine::TypeOf;
  // These pairs repeat ConversationMembersEnum and must change with it.
  engine::RegisterEnum<ConversationMembersEnum>({{"Lady", 0}, {"Guard", 1}});
  TypeOf<DialogueManager>();
  TypeOf<DialogeManage>();
  TypeOf<btnmanage>();
}

}  // namespace game
