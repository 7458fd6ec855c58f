// The member-based conversation: turns handed over by each line, the end
// when the next speaker has nothing left, Skip, and enabling it again.
#include <gtest/gtest.h>

#include <utility>

#include "dialogue/dialogue_manager.h"
#include "dialogue_fixture.h"
#include "platform/ui/button.h"

using namespace engine;
using namespace dialogue_test;

namespace {

using Said = std::vector<std::pair<std::string, std::string>>;  // text, who speaks next

// The name and the slot are separate so that a member can sit in a slot whose objects are named
// differently, as the Nurse does in the Guard slot. Each pair becomes one entry with its text and
// the member who speaks next, and no pairs give an empty list. Texts go in unescaped, so they must
// hold no quotes or backslashes.
std::string Member(const std::string& name, const std::string& slot, const Said& lines) {
  std::string list;
  for (const auto& [text, next] : lines)
    list += std::string(list.empty() ? "" : ", ") + R"({"conversationMembersEnum": ")" + next +
            R"(", "member_Dialogue_Text": ")" + text + R"("})";
  return R"({"member_Name": ")" + name + R"(", "member_Image": "/Canvas/Panel/)" + slot +
         R"(Pic", "member_Text_Image": "/Canvas/Panel/)" + slot + R"(Bubble", "member_Text_Box": "/Canvas/Panel/)" +
         slot + R"(Bubble/Text", "member_Dialogues": [)" + list + "]}";
}

// Loads an inactive conversation, enables it with Start(), moves it on through the real buttons
// and reads the result back with Screen().
struct Conversation : Dialogue {
  // Two members in the Lady and Guard slots; the conversation starts inactive.
  void LoadTalk(const std::string& first, const std::string& second) {
    // The object names must match the paths that Member() writes: the slot plus Pic, the slot plus
    // Bubble, and a Text below the bubble.
    auto slot = [](const std::string& s) {
      return Ui(s + "Pic", R"({"type": "Image"})") + ", " +
             Ui(s + "Bubble", "", true, Ui("Text", R"({"type": "Text"})"));
    };
    // The panel is loaded inactive too, so seeing it shown proves that the conversation opened it.
    Load(Ui("Panel", "", false,
            slot("Lady") + ", " + slot("Guard") + ", " + Ui("Next", R"({"type": "Image"}, {"type": "Button"})") + ", " +
                Ui("Skip", R"({"type": "Image"}, {"type": "Button"})")),
         R"({"name": "Talk", "active": false, "components": [{"type": "DialogueManager",
            "conversation_Members_List": [)" +
             first + ", " + second + R"(], "ConversationUI": "/Canvas/Panel",
            "Next_Button": "/Canvas/Panel/Next", "Skip_Button": "/Canvas/Panel/Skip",
            "OnCompleteEvent": )" +
             Says("over") + "}]}");
  }
  // Can be called again after an end, because ending deactivates the object. The frame gives the
  // newly enabled component time to run.
  void Start() {
    At("/Talk").SetActive(true);
    Frames(1);
  }
  DialogueManager& D() { return At("/Talk").Require<DialogueManager>(); }
  // Goes through the button's listeners instead of calling the manager, so it also tests whether
  // the manager is listening.
  void ClickNext() { At("/Canvas/Panel/Next").Require<Button>().Press(); }
  void ClickSkip() { At("/Canvas/Panel/Skip").Require<Button>().Press(); }
  // Who is shown (L, G) and what the bubbles say.
  std::string Screen() {
    // The picture decides whether a member counts as shown. The lady comes first whoever spoke
    // last, and each part ends with a space, as in "L:hello ".
    std::string s;
    if (Shown("/Canvas/Panel/LadyPic")) s += "L:" + TextAt("/Canvas/Panel/LadyBubble/Text") + " ";
    if (Shown("/Canvas/Panel/GuardPic")) s += "G:" + TextAt("/Canvas/Panel/GuardBubble/Text") + " ";
    return s;
  }
};

TEST_F(Conversation, EachLineHandsTheTurnToTheMemberItNamesUntilThatMemberHasNothingLeft) {
  LoadTalk(Member("Lady", "Lady", {{"hello", "Guard"}, {"thanks", "Guard"}}),
           Member("Guard", "Guard", {{"hi", "Lady"}}));
  Start();
  std::vector<std::string> screens{Screen()};
  for (int i = 0; i < 2; ++i) {
    ClickNext();
    screens.push_back(Screen());
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"L:hello ", "G:hi ", "L:thanks "}));
  // Showing the last line is not the end. That comes with the next click, when the named member
  // has nothing to say.
  EXPECT_EQ(Take(), Lines{});
  ClickNext();  // the guard has no line left
  EXPECT_EQ(Take(), Lines{"log.Say over"});
  EXPECT_FALSE(Shown("/Canvas/Panel"));
  EXPECT_FALSE(At("/Talk").ActiveSelf());
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(Conversation, AMemberWhoSpeaksAgainStaysShownAndTheNewLineReplacesTheOld) {
  // The lady's first line names herself, so the turn stays with her for "two" before it passes to
  // the guard.
  LoadTalk(Member("Lady", "Lady", {{"one", "Lady"}, {"two", "Guard"}}), Member("Guard", "Guard", {{"g", "Lady"}}));
  Start();
  EXPECT_EQ(Screen(), "L:one ");
  ClickNext();
  EXPECT_EQ(Screen(), "L:two ");
  ClickNext();
  EXPECT_EQ(Screen(), "G:g ");
}

TEST_F(Conversation, MembersAfterTheFirstAreHiddenAtTheStart) {
  LoadTalk(Member("Lady", "Lady", {{"one", "Guard"}}), Member("Guard", "Guard", {{"g", "Lady"}}));
  // The panel is still inactive here, so the object's own flag is checked; it shows that the
  // start, not the scene, hides the guard.
  EXPECT_TRUE(At("/Canvas/Panel/GuardPic").ActiveSelf());
  Start();
  EXPECT_FALSE(At("/Canvas/Panel/GuardPic").ActiveSelf());
  EXPECT_FALSE(At("/Canvas/Panel/GuardBubble").ActiveSelf());
  EXPECT_TRUE(Shown("/Canvas/Panel/LadyPic"));
}

TEST_F(Conversation, AnEmptyFirstMemberEndsTheConversationAtOnceEveryTimeItIsEnabled) {
  LoadTalk(Member("Lady", "Lady", {}), Member("Guard", "Guard", {{"g", "Lady"}}));
  // The second round shows that an end leaves the conversation in a state that can be enabled
  // again, with the event raised once per round.
  for (int round = 0; round < 2; ++round) {
    Start();
    EXPECT_EQ(Take(), Lines{"log.Say over"}) << "round " << round;
    EXPECT_FALSE(Shown("/Canvas/Panel"));
    EXPECT_FALSE(At("/Talk").ActiveSelf());
  }
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(Conversation, AfterTheLinesRanOutEnablingAgainEndsAtOnceAndReportsTheEndAgain) {
  LoadTalk(Member("Lady", "Lady", {{"one", "Guard"}}), Member("Guard", "Guard", {}));
  Start();
  ClickNext();
  EXPECT_EQ(Take(), Lines{"log.Say over"});
  // The conversation resumes at the guard's turn instead of going back to the lady, and the
  // guard's list is still empty.
  Start();
  EXPECT_EQ(Take(), Lines{"log.Say over"});
  EXPECT_FALSE(At("/Talk").ActiveSelf());
}

TEST_F(Conversation, SkipEndsAndEnablingAgainContinuesWithTheLineThatWouldHaveComeNext) {
  LoadTalk(Member("Lady", "Lady", {{"one", "Guard"}, {"three", "Guard"}}), Member("Guard", "Guard", {{"two", "Lady"}}));
  Start();
  ClickSkip();
  EXPECT_EQ(Take(), Lines{"log.Say over"});
  EXPECT_FALSE(At("/Talk").ActiveSelf());
  ClickNext();  // no longer listened to
  // Had the click been heard, the guard's "two" would have been used up and the next member would
  // be the lady.
  EXPECT_EQ(D().Next_Member, "Guard");
  Start();
  // The lady's "one" was already used before the skip, so it is not repeated.
  EXPECT_EQ(Screen(), "G:two ");
}

TEST_F(Conversation, ALineNamingNoKnownMemberHandsBackToTheFirstMember) {
  // The second member's name is not one of the enumeration's, so a line
  // naming the guard slot finds nobody and the first member goes on.
  LoadTalk(Member("Lady", "Lady", {{"one", "Guard"}, {"two", "Guard"}}), Member("Nurse", "Guard", {{"n", "Lady"}}));
  Start();
  ClickNext();
  // The first member goes on from her own position: "one" is spent, so the fallback gives "two"
  // and not the start of her list.
  EXPECT_EQ(Screen(), "L:two ");
}

}  // namespace
