// The members of a member-based conversation and their lines. The member
// names are matched against the enumeration's value names ("Lady", "Guard"),
// which the scene data uses as speaker slots for any character's portrait.
#pragma once
#include <string>
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

enum class ConversationMembersEnum { Lady = 0, Guard = 1 };

// The text form of a member, as the conversation matches it against names.
std::string ConversationMemberName(ConversationMembersEnum m);

// One line of a member, and who speaks after it.
struct Dialogues {
  static constexpr const char* kStructName = "Dialogues";
  static void Reflect(engine::StructBuilder<Dialogues>& b);
  ConversationMembersEnum conversationMembersEnum = ConversationMembersEnum::Lady;
  std::string member_Dialogue_Text;
};

// One participant: portrait, bubble, lines and how far the lines have got.
struct ConversationMember {
  static constexpr const char* kStructName = "ConversationMember";
  static void Reflect(engine::StructBuilder<ConversationMember>& b);
  std::string member_Name;
  engine::Ref<engine::Image> member_Image;
  engine::Ref<engine::Sprite> member_Image_Sprite;
  engine::Ref<engine::SceneObject> member_Text_Image;
  engine::Ref<engine::Text> member_Text_Box;
  std::vector<Dialogues> member_Dialogues;
  int currentDialogueNumber = 0;  // not read from scene data
};
