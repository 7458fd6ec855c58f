/*
 * Plays a conversation as a chain: the line shown now names the member who speaks next, and the
 * next press looks that name up in the member list. OnEnable prepares the panel, hooks the two
 * buttons and shows the first line itself; later lines come from the Next listener. CP,
 * Next_Member and each member's currentDialogueNumber carry the state between presses. Both Skip
 * and a speaker without lines lead to EndConversation.
 */
#include "dialogue/dialogue_manager.h"

#include "platform/scene/scene_object.h"

using namespace engine;

void DialogueManager::Reflect(TypeBuilder<DialogueManager>& b) {
  b.Field("conversation_Members_List", &DialogueManager::conversation_Members_List)
      .Field("ConversationUI", &DialogueManager::ConversationUI)
      .Field("Next_Button", &DialogueManager::Next_Button)
      .Field("Skip_Button", &DialogueManager::Skip_Button)
      .Field("OnCompleteEvent", &DialogueManager::OnCompleteEvent)
      .Handler("DisplayConversation", &DialogueManager::DisplayConversation)
      .Handler("EndConversation", &DialogueManager::EndConversation);
}

void DialogueManager::ShowMember(ConversationMember& m, bool shown) {
  m.member_Image->Owner().SetActive(shown);
  m.member_Text_Image->SetActive(shown);
}

void DialogueManager::Start() {
  for (ConversationMember& m : conversation_Members_List)
    if (m.member_Image) m.member_Image->SetSprite(m.member_Image_Sprite.Get());
}

void DialogueManager::OnEnable() {
  if (conversation_Members_List.empty())
    throw MissingReference("the conversation on " + Owner().Path() + " has no members");
  ConversationUI->SetActive(true);
  // Starts at 1, so the first member's portrait and bubble are left as they stand.
  for (size_t i = 1; i < conversation_Members_List.size(); ++i) ShowMember(conversation_Members_List[i], false);
  // Old listeners go first: overwriting the ids would lose the only means of removing them, and
  // one press would then advance twice.
  Unsubscribe();
  nextListener_ = Next_Button->onClick.AddListener([this] { DisplayConversation(); });
  skipListener_ = Skip_Button->onClick.AddListener([this] { EndConversation(); });
  DisplayConversation();
}

void DialogueManager::OnDisable() { Unsubscribe(); }

void DialogueManager::Unsubscribe() {
  // An id of 0 means not subscribed. The button is checked too, as it may no longer exist when the
  // conversation is disabled.
  if (Button* next = Next_Button.Get(); next && nextListener_) next->onClick.RemoveListener(nextListener_);
  if (Button* skip = Skip_Button.Get(); skip && skipListener_) skip->onClick.RemoveListener(skipListener_);
  nextListener_ = skipListener_ = 0;
}

void DialogueManager::DisplayConversation() {
  auto& members = conversation_Members_List;
  if (members.empty()) throw MissingReference("the conversation on " + Owner().Path() + " has no members");
  if (CP >= 0) {
    ConversationMember& last = members.at(size_t(CP));
    // A member who speaks twice running stays visible; otherwise the last speaker is hidden before
    // the next one is shown.
    bool speaksAgain = last.member_Image->Owner().ActiveInHierarchy() && last.member_Name == Next_Member;
    if (!speaksAgain) ShowMember(last, false);
  }
  // Index 0 is the fallback when no member bears the name in Next_Member. If two members share a
  // name, the first in the list speaks.
  CP = 0;
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i].member_Name == Next_Member) {
      CP = int(i);
      break;
    }
  ConversationMember& speaker = members[size_t(CP)];
  if (speaker.currentDialogueNumber >= int(speaker.member_Dialogues.size())) {
    EndConversation();
    return;
  }
  ShowMember(speaker, true);
  const Dialogues& line = speaker.member_Dialogues[size_t(speaker.currentDialogueNumber)];
  speaker.member_Text_Box->SetText(line.member_Dialogue_Text);
  // A line marked Guard stores that member's name here, and the next call finds the Guard entry by
  // it. The names in the scene data therefore have to match the enumeration's text exactly.
  Next_Member = ConversationMemberName(line.conversationMembersEnum);
  ++speaker.currentDialogueNumber;
}

void DialogueManager::EndConversation() {
  ConversationUI->SetActive(false);
  OnCompleteEvent.Invoke();
  // Comes last, after the event has gone out, because it switches off the object this component
  // sits on.
  Owner().SetActive(false);
}
