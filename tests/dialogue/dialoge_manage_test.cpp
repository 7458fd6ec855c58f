// The two-person dialogue panel: the timed start, the second speaker's
// entrance, turns, completion and the button relays.
#include <gtest/gtest.h>

#include "dialogue/btnmanage.h"
#include "dialogue/dialoge_manage.h"
#include "dialogue_fixture.h"
#include "platform/ui/image.h"

using namespace engine;
using namespace dialogue_test;

namespace {

// Turns {"a1", "a2"} into the JSON array ["a1", "a2"], and an empty vector into []. The texts go
// in unescaped, so they must hold no quotes or backslashes.
std::string Lines2(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += std::string(s.empty() ? "" : ", ") + "\"" + l + "\"";
  return "[" + s + "]";
}

// Builds one or more panels as scene JSON, then drives them through their own methods. Line(),
// Buttons() and Joined() read fixed paths under /Canvas/Panel, so a test with a second panel has
// to look at that one through TextAt and Shown.
struct Panel : Dialogue {
  void LoadPanel(const std::vector<std::string>& one, const std::vector<std::string>& two,
                 const std::string& name = "Panel", bool withRelay = true) {
    Load(PanelUi(name, one, two) + (withRelay ? ", " + Ui("Relay", R"({"type": "btnmanage"})") : ""));
  }
  // Every reference is an absolute path built from the panel's name, so several panels can share
  // the canvas. The name is also part of the start and done words, which tells the log entries of
  // two panels apart. Next and Skip carry no button component; the tests call the panel's or the
  // relay's methods instead.
  static std::string PanelUi(const std::string& name, const std::vector<std::string>& one,
                             const std::vector<std::string>& two, bool active = true) {
    std::string p = "/Canvas/" + name;
    return Ui(name,
              R"({"type": "DialogeManage", "player1": {"PlayerIcon": ")" + p + R"(/One", "Dialoges": )" + Lines2(one) +
                  R"(}, "player2": {"PlayerIcon": ")" + p + R"(/Two", "Dialoges": )" + Lines2(two) +
                  R"(}, "textField": ")" + p + R"(/Text", "normalColor": [1, 1, 1, 1], "darkColor": [0.2, 0.2, 0.2, 1],
                  "TalkScale": [2, 2, 2], "ListenScale": [0, 0, 0], "Nextbtn": ")" +
                  p + R"(/Next", "skipbtn": ")" + p + R"(/Skip", "start": )" + Says(name + "-start") +
                  R"(, "OnComplete": )" + Says(name + "-done") + "}",
              active,
              Ui("One", R"({"type": "Image"})") + ", " + Ui("Two", R"({"type": "Image"})") + ", " +
                  Ui("Text", R"({"type": "Text", "text": "old"})") + ", " + Ui("Next") + ", " + Ui("Skip"));
  }
  DialogeManage& D(const std::string& name = "Panel") { return At("/Canvas/" + name).Require<DialogeManage>(); }
  std::string Line() { return TextAt("/Canvas/Panel/Text"); }
  bool Buttons() { return Shown("/Canvas/Panel/Next") && Shown("/Canvas/Panel/Skip"); }
  bool Joined() { return Shown("/Canvas/Panel/Two"); }
  void Second() { Frames(60); }  // one second and a frame of slack
};

TEST_F(Panel, StartsBlankWithButtonsAndSecondSpeakerHiddenThenShowsTheFirstLineASecondLater) {
  LoadPanel({"a1", "a2"}, {"b1", "b2"});
  Frames(1);
  EXPECT_EQ(Line(), " ");
  EXPECT_FALSE(Buttons());
  EXPECT_FALSE(Joined());
  // Take() also empties the record, so each later check sees only what was said since the previous
  // one.
  EXPECT_EQ(Take(), Lines{"log.Say Panel-start"});
  EXPECT_EQ(DialogeManage::_instance.Get(), &D());
  Second();
  EXPECT_TRUE(Buttons());
  EXPECT_EQ(Line(), "a1");
  Image& one = At("/Canvas/Panel/One").Require<Image>();
  EXPECT_EQ(one.color, Color(1, 1, 1, 1));
  // 99 % of the way from the panel's own scale (1) to the talking scale (2).
  EXPECT_NEAR(one.GetTransform().LocalScale().x, 1.99f, 1e-5f);
  // The listener moves 99 % of the way from 1 to 0: 1 + 0.99 * (0 - 1) = 0.01.
  EXPECT_NEAR(At("/Canvas/Panel/Two").GetTransform().LocalScale().x, 0.01f, 1e-5f);
}

TEST_F(Panel, TheSecondSpeakerJoinsWithABlankPauseThenTheSpeakersAlternateUntilOneLacksALine) {
  LoadPanel({"a1", "a2", "a3"}, {"b1"});
  Frames(1);
  Second();
  D().OnNext();  // the second speaker joins
  EXPECT_TRUE(Joined());
  EXPECT_EQ(Line(), " ");
  EXPECT_FALSE(Buttons());
  Second();
  EXPECT_EQ(Line(), "b1");
  EXPECT_TRUE(Buttons());
  EXPECT_EQ(At("/Canvas/Panel/One").Require<Image>().color, Color(0.2f, 0.2f, 0.2f, 1));
  D().OnNext();
  EXPECT_EQ(Line(), "a2");
  // The record was not read before this point, so this also proves that joining and two turns did
  // not report an end.
  EXPECT_EQ(Take(), Lines{"log.Say Panel-start"});
  D().OnNext();  // the second speaker has no second line
  EXPECT_EQ(Take(), Lines{"log.Say Panel-done"});
  EXPECT_EQ(Line(), "a2");
  // The second speaker's failed turn still counted as a turn, so this call belongs to the first
  // speaker and finds a3.
  D().OnNext();  // the turns still alternate after the end
  EXPECT_EQ(Line(), "a3");
  // First the second speaker and then the first has no line left, and each failed turn reports the
  // end once more.
  D().OnNext();
  D().OnNext();
  EXPECT_EQ(Take(), (Lines{"log.Say Panel-done", "log.Say Panel-done"}));
}

TEST_F(Panel, NextDuringTheJoiningPauseRunsTheSecondSpeakerAtOnceAndThePendingCallThenTheFirst) {
  LoadPanel({"a1", "a2"}, {"b1", "b2"});
  Frames(1);
  Second();
  D().Next();  // joins
  Frames(10);
  D().Next();  // during the pause
  EXPECT_EQ(Line(), "b1");
  // The call scheduled by the joining is not cancelled by the early Next. It comes due within this
  // second and takes the following turn, which is the first speaker's, so a2 appears without
  // another press.
  Second();
  EXPECT_EQ(Line(), "a2");
}

TEST_F(Panel, RelaysDriveThePanelThatStartedLast) {
  Load(Panel::PanelUi("Panel", {"a1"}, {"b1"}) + ", " + Panel::PanelUi("Later", {"x1"}, {"y1"}, false) + ", " +
       Ui("Relay", R"({"type": "btnmanage"})"));
  Frames(1);
  Second();
  // This panel was loaded inactive, so it starts only now, after the first one, and the relay has
  // to act on it from here on.
  At("/Canvas/Later").SetActive(true);
  Frames(1);
  Second();
  EXPECT_EQ(TextAt("/Canvas/Later/Text"), "x1");
  btnmanage& relay = At("/Canvas/Relay").Require<btnmanage>();
  relay.NextDialoge();  // the later panel's second speaker joins
  EXPECT_TRUE(Shown("/Canvas/Later/Two"));
  EXPECT_FALSE(Joined());
  // Drops the start words of both panels, so that the next check sees only what Skip causes.
  Take();
  relay.Skip();
  EXPECT_EQ(Take(), Lines{"log.Say Later-done"});
}

TEST_F(Panel, WithoutBothSpritesTheIconsKeepTheirPictures) {
  LoadPanel({"a1"}, {"b1"});
  Frames(1);
  // The scene gives the icons no sprite, so keeping their picture means the sprite is still null
  // after the start.
  EXPECT_EQ(At("/Canvas/Panel/One").Require<Image>().sprite.Get(), nullptr);
  EXPECT_EQ(Errors(), 0u);
}

}  // namespace
