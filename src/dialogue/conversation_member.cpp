/*
 * Turns conversation members into text and describes the two dialogue structs, field by field, to
 * the reflection system.
 */
#include "dialogue/conversation_member.h"

// A value outside the two named ones is not an error: it comes back as its number, so 7 gives "7".
std::string ConversationMemberName(ConversationMembersEnum m) {
  switch (m) {
    case ConversationMembersEnum::Lady: return "Lady";
    case ConversationMembersEnum::Guard: return "Guard";
  }
  return std::to_string(int(m));
}

void Dialogues::Reflect(engine::StructBuilder<Dialogues>& b) {
  b.Field("conversationMembersEnum", &Dialogues::conversationMembersEnum)
      .Field("member_Dialogue_Text", &Dialogues::member_Dialogue_Text);
}

// The strings are the names reflection knows the fields by, so renaming a member alone leaves its
// reflected name as it was.
void ConversationMember::Reflect(engine::StructBuilder<ConversationMember>& b) {
  b.Field("member_Name", &ConversationMember::member_Name)
      .Field("member_Image", &ConversationMember::member_Image)
      .Field("member_Image_Sprite", &ConversationMember::member_Image_Sprite)
      .Field("member_Text_Image", &ConversationMember::member_Text_Image)
      .Field("member_Text_Box", &ConversationMember::member_Text_Box)
      .Field("member_Dialogues", &ConversationMember::member_Dialogues);
}
