// A scripted conversation between members: every Next shows one line of
// the member whose turn it is, each line naming who speaks after it. The
// conversation ends (panel off, `OnCompleteEvent`, own object off) when that
// member has no line left or at Skip. Progress lives in the members and is
// never reset, so enabling the conversation again continues where it was.
#pragma once
#include <string>
#include <vector>

#include "dialogue/conversation_member.h"
#include "platform/reflect/event.h"
#include "platform/ui/button.h"

class DialogueManager : public engine::Component {
  ENGINE_COMPONENT(DialogueManager, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DialogueManager>& b);

  std::vector<ConversationMember> conversation_Members_List;  // must not be empty
  engine::Ref<engine::SceneObject> ConversationUI;
  engine::Ref<engine::Button> Next_Button;
  engine::Ref<engine::Button> Skip_Button;
  engine::Event OnCompleteEvent;

  // Index into conversation_Members_List of the member who spoke last; -1 none.
  int CP = -1;
  std::string Next_Member;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void DisplayConversation();

 private:
  void EndConversation();
  void Unsubscribe();
  static void ShowMember(ConversationMember& m, bool shown);
  engine::ListenerId nextListener_ = 0;
  engine::ListenerId skipListener_ = 0;
};
