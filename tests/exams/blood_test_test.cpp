// The blood test: the dropper's drops and their count, the outline and the
// drop places, the drop images, and the hold-to-test button.
#include <gtest/gtest.h>

#include "exam_fixture.h"
#include "exams/blood_test.h"
#include "exams/droper2.h"
#include "exams/droper2_shadow.h"
#include "exams/s_droper.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_data.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace engine;
using exam_test::Ui;

namespace {

// An empty drop without gravity: it is invisible and hangs in place until a sequence fills it and
// gives it weight.
const char* kDropParts =
    R"({"type": "Image", "imageType": "filled", "fillAmount": 0}, {"type": "Rigidbody2D", "gravityScale": 0})";

// `shadow`: the outline the dropper shows while dragged; a plain picture
// ("Ghost") in a module without a Droper2Shadow.
std::string DropperObjects(const std::string& shadow = "Ghost") {
  // Ghost is created even when `shadow` names another object, so the default path resolves in
  // every panel with a dropper. The dropper starts at 100, 50, away from the origin, with its drop
  // 30 units below it.
  return Ui("Ghost") + ", " +
         Ui("Dropper",
            R"({"type": "Droper2", "Shadow": "/Canvas/Root/Panel/)" + shadow + R"(", "hand": "/Canvas/Hand",
                "nabrDroper": "/Canvas/Neighbour", "DroperSpark": "/Canvas/Spark",
                "rotateButton": "/Canvas/Rotate"}, {"type": "EventTrigger"}, {"type": "BoxCollider2D"}, )" +
                std::string(exam_test::kSilentChime),
            R"("position": [100, 50, 0],)",
            Ui("Tip") + ", " + Ui("Body") + ", " + Ui("Drop", kDropParts, R"("position": [0, -30, 0],)"));
}
std::string OutlineObject() {
  return Ui("Outline",
            R"({"type": "Image"}, {"type": "BoxCollider2D", "isTrigger": true}, {"type": "Droper2Shadow",
                "Dropersound": "/Canvas/Sound", "DroperSpark": "/Canvas/Spark", "DropBtn": "/Canvas/DropButton"})",
            R"("position": [300, 200, 0],)", Ui("OwnDrop", kDropParts, R"("position": [0, -30, 0],)"));
}
std::string PlaceObject() {
  // The place differs from the outline in its drop, which also carries a Waterdrop; that component
  // puts the drop back at its rest position while it is empty.
  return Ui("Place",
            R"({"type": "Image"}, {"type": "BoxCollider2D", "isTrigger": true}, {"type": "SDroper",
                "DroperSound": "/Canvas/Sound", "DroperSpark": "/Canvas/Spark"})",
            R"("position": [-200, 0, 0],)",
            Ui("PlaceDrop", std::string(kDropParts) + R"(, {"type": "Waterdrop"})", R"("position": [0, 40, 0],)"));
}
std::string TestPanelObjects(bool active = true) {
  return Ui("Tester",
            R"({"type": "BloodTest", "button": "/Canvas/TestButton", "hand": "/Canvas/TestHand",
                "Tube": "/Canvas/Tube", "Bar": "/Canvas/Bar", "noteText": "/Canvas/Note", "fade": "/Canvas/Fade"})",
            active ? "" : R"("active": false,)");
}
std::string CanvasObjects() {
  std::string s;
  // The two hands start visible because the code under test hides them; the spark and the buttons
  // start hidden because it shows them.
  for (const char* name : {"Hand", "Spark", "Rotate", "DropButton", "TestHand"})
    s += Ui(name, "",
            std::string(name) == std::string("Hand") || std::string(name) == "TestHand" ? "" : R"("active": false,)") +
         ", ";
  // Neighbour stands for the second dropper: a drag disables its EventTrigger and hides its child
  // N1. The tube's animator starts disabled, so a running one means the button is held.
  return s + Ui("Neighbour", R"({"type": "EventTrigger"})", "", Ui("N0") + ", " + Ui("N1")) + ", " +
         Ui("Sound", exam_test::kSilentChime) + ", " + Ui("TestButton", "", R"("active": false,)") + ", " +
         Ui("Tube", R"({"type": "Animator", "enabled": false})") + ", " +
         Ui("Bar", R"({"type": "Image", "imageType": "filled", "fillAmount": 0})") + ", " +
         Ui("Note", R"({"type": "Text"})") + ", " + Ui("Fade", "", R"("active": false,)");
}

// The drop count and isPoint are static and survive the engine, so they are cleared before each
// test. Cases that need a carried count set it after Restart and before loading the panel.
struct Blood : exam_test::ExamTest {
  void SetUp() override {
    ExamTest::SetUp();
    Droper2Shadow::dropCount = 0;
    Droper2::isPoint = false;
  }
  // The panel's parts, comma-separated, from the helpers above.
  void LoadPanel(const std::string& parts) { Load(parts, CanvasObjects()); }
  Droper2& Dropper() { return Get<Droper2>("/Canvas/Root/Panel/Dropper"); }
  SceneObject& Drop() { return At("/Canvas/Root/Panel/Dropper/Drop"); }
  BloodTest& Tester() { return Get<BloodTest>("/Canvas/Root/Panel/Tester"); }
  Image& Bar() { return Get<Image>("/Canvas/Bar"); }
  Vec3 Pos(const std::string& path) { return At(path).GetTransform().Position(); }
};

TEST_F(Blood, OneDropFallsIsCaughtBackAtItsPlaceAndIsCountedAfterTwoPointSixSeconds) {
  LoadPanel(DropperObjects());
  // The rest position is read before the press, since the drop must come back to exactly this
  // point after its fall.
  Vec3 rest = Pos("/Canvas/Root/Panel/Dropper/Drop");
  Dropper().WaterDrop();
  // The drop waits about half a second before it fills: it is still empty at 0.4 s and full at 0.6
  // s.
  Seconds(0.4f);
  EXPECT_EQ(Drop().Require<Image>().fillAmount, 0);
  Seconds(0.2f);  // 0.6 s: filled and falling
  EXPECT_EQ(Drop().Require<Image>().fillAmount, 1);
  EXPECT_FLOAT_EQ(Drop().Require<Rigidbody2D>().gravityScale, 15);
  // By 1.8 s the drop is empty, weightless and back at rest, but the press is not over: the spark
  // still shows and the count follows only at about 2.6 s.
  Seconds(1.2f);  // 1.8 s: caught
  EXPECT_EQ(Drop().Require<Image>().fillAmount, 0);
  EXPECT_FLOAT_EQ(Drop().Require<Rigidbody2D>().gravityScale, 0);
  EXPECT_EQ(Pos("/Canvas/Root/Panel/Dropper/Drop"), rest);
  EXPECT_TRUE(Active("/Canvas/Spark"));
  EXPECT_EQ(Get<AudioSource>("/Canvas/Root/Panel/Dropper").PlayCount(), 1u);
  EXPECT_EQ(Drop().Require<Rigidbody2D>().constraints, RigidbodyConstraints2D::None);  // freeze lifted at 1.8
  EXPECT_EQ(Droper2Shadow::dropCount, 0);
  Seconds(0.7f);  // 2.5 s
  EXPECT_EQ(Droper2Shadow::dropCount, 0);
  Seconds(0.2f);  // 2.7 s
  EXPECT_EQ(Droper2Shadow::dropCount, 1);
  EXPECT_FALSE(Active("/Canvas/Spark"));
  EXPECT_EQ(LogCount("Dorper COunt  1"), 1u);
}

TEST_F(Blood, ASecondPressDuringADropRunsInParallelAndCountsItsOwnDrop) {
  LoadPanel(DropperObjects());
  Dropper().WaterDrop();
  Seconds(1);
  Dropper().WaterDrop();
  // The first press ends 2.6 s after it was made and is seen here at 2.7 s. The second, made at 1
  // s, ends at 3.6 s and is seen at 3.7 s, although both work with the same drop object.
  Seconds(1.7f);  // the first has ended
  EXPECT_EQ(Droper2Shadow::dropCount, 1);
  Seconds(1);  // the second too
  EXPECT_EQ(Droper2Shadow::dropCount, 2);
  EXPECT_EQ(LogCount("Dorper COunt  1"), 1u);
  EXPECT_EQ(LogCount("Dorper COunt  2"), 1u);
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(Blood, FromTheFourthCountedDropOnAPressSendsTheDropperHome) {
  struct Case {
    int count;
    bool home;
  };
  for (Case c : {Case{3, false}, Case{4, true}, Case{7, true}}) {
    Restart();
    // The panel loaded here has neither a test panel nor an outline, so the count set now is still
    // in force when the button is pressed.
    Droper2Shadow::dropCount = c.count;
    LoadPanel(DropperObjects());
    Vec3 start = Pos("/Canvas/Root/Panel/Dropper");
    // The dropper is moved away first, so that its return to the start can be told from not having
    // moved at all.
    At("/Canvas/Root/Panel/Dropper").GetTransform().SetPosition({400, 300, 0});
    Dropper().WaterDrop();
    // At 0.6 s an ordinary press has filled the drop. A press with four or more drops counted
    // shows the rotate button instead and leaves the drop empty.
    Seconds(0.6f);
    EXPECT_EQ(Active("/Canvas/Rotate"), c.home) << c.count;
    EXPECT_EQ(Drop().Require<Image>().fillAmount, c.home ? 0 : 1) << c.count;
    Seconds(3);
    // With 3 counted the press still releases a drop and makes it 4; from 4 on the count stays as
    // it was.
    EXPECT_EQ(Droper2Shadow::dropCount, c.home ? c.count : c.count + 1) << c.count;
    if (c.home) {
      EXPECT_EQ(Pos("/Canvas/Root/Panel/Dropper"), start) << c.count;
    }
  }
}

TEST_F(Blood, DraggingLocksTheSecondDropperAndShowsTheOutline) {
  LoadPanel(DropperObjects("Outline") + ", " + OutlineObject());
  EXPECT_FALSE(Active("/Canvas/Root/Panel/Outline"));  // hidden when the dropper is made
  Vec3 before = Pos("/Canvas/Root/Panel/Dropper");
  BaseEventData notPointer;
  // An event that is not a pointer event must change nothing, so the second dropper is still
  // enabled afterwards.
  Dropper().OnUIDrag(&notPointer);
  EXPECT_TRUE(Get<EventTrigger>("/Canvas/Neighbour").Enabled());
  PointerEventData drag;
  drag.delta = {12, -7};
  Dropper().OnUIDrag(&drag);
  EXPECT_FALSE(Get<EventTrigger>("/Canvas/Neighbour").Enabled());
  EXPECT_FALSE(Active("/Canvas/Neighbour/N1"));
  EXPECT_TRUE(Active("/Canvas/Root/Panel/Outline"));
  EXPECT_FALSE(Active("/Canvas/Hand"));
  // The pointer's delta is added to the position as it is: 12 to the right and 7 down, with the
  // depth unchanged.
  EXPECT_EQ(Pos("/Canvas/Root/Panel/Dropper"), (before + Vec3{12, -7, 0}));
  Dropper().OnUIEndDrag(&drag);  // still inside the outline's reach: stays locked
  EXPECT_FALSE(Get<EventTrigger>("/Canvas/Neighbour").Enabled());
  // isPoint is what the outline sets when the dropper leaves it and clears when the dropper
  // enters. A release unlocks the second dropper only while it is true.
  Droper2::isPoint = true;
  Dropper().OnUIEndDrag(&drag);
  EXPECT_TRUE(Get<EventTrigger>("/Canvas/Neighbour").Enabled());
}

TEST_F(Blood, TheDropperSnapsIntoTheOutlineWhichShowsTheDropButtonAndHides) {
  LoadPanel(DropperObjects("Outline") + ", " + OutlineObject());
  EXPECT_FALSE(Active("/Canvas/DropButton"));
  // The dropper hid the outline when it was made, so the outline is shown by hand and given one
  // frame to start before its handlers are called.
  At("/Canvas/Root/Panel/Outline").SetActive(true);
  Steps(1);
  Droper2Shadow& outline = Get<Droper2Shadow>("/Canvas/Root/Panel/Outline");
  Vec3 target = Pos("/Canvas/Root/Panel/Outline");
  // Leaving comes first so that isPoint is true beforehand; its return to false can then only come
  // from the entry.
  outline.OnTriggerExit2D(Get<Collider2D>("/Canvas/Root/Panel/Dropper"));
  EXPECT_TRUE(Droper2::isPoint);
  outline.OnTriggerEnter2D(Get<Collider2D>("/Canvas/Root/Panel/Dropper"));
  EXPECT_FALSE(Droper2::isPoint);
  // These effects are there as soon as the handler returns, with no frame in between.
  EXPECT_FALSE(Get<Image>("/Canvas/Root/Panel/Outline").Enabled());
  EXPECT_EQ(Get<AudioSource>("/Canvas/Sound").PlayCount(), 1u);
  EXPECT_TRUE(Active("/Canvas/DropButton"));
  EXPECT_FALSE(Active("/Canvas/Root/Panel/Outline"));
  EXPECT_EQ(outline.Other.Get(), &At("/Canvas/Root/Panel/Dropper"));
  // The dropper has reached the outline's position after 1.1 s even though the outline itself was
  // hidden on entry, which is why the target was read beforehand.
  Seconds(1.1f);
  EXPECT_EQ(Pos("/Canvas/Root/Panel/Dropper"), target);
}

TEST_F(Blood, EachOpeningStartsFromNoDropsAndTheButtonNeedsAtLeastTwo) {
  struct Case {
    bool outline;
    int carried;    // left by an earlier play of the same run (a replayed level)
    int first;      // drops counted one after the other once the panel is open
    int sameFrame;  // then drops that land together (two fingers on the drop button)
    bool shown;
  };
  // The test needs at least 2 drops from this opening. With 5 carried and 1 new drop it stays
  // shut, so the old count is discarded; with 1 drop and then 2 in the same frame the count jumps
  // from 1 to 3 without resting at 2, and the button must still appear.
  const Case cases[] = {
      {false, 2, 0, 0, false},  // the last play's two drops do not open this one's test
      {false, 5, 1, 0, false}, {false, 0, 2, 0, true},
      {true, 1, 2, 0, true},   {false, 0, 1, 2, true},  // from 1 straight to 3: the test still opens
      {false, 0, 0, 2, true},
  };
  for (const Case& c : cases) {
    Restart();
    Droper2Shadow::dropCount = c.carried;
    LoadPanel(DropperObjects(c.outline ? "Outline" : "Ghost") + (c.outline ? ", " + OutlineObject() : "") + ", " +
              TestPanelObjects());
    Steps(1);
    EXPECT_FALSE(Active("/Canvas/TestButton")) << c.carried;
    if (c.outline) {
      At("/Canvas/Root/Panel/Outline").SetActive(true);  // an outline starts when it is first shown
      Steps(1);
    }
    for (int i = 0; i < c.first; ++i) {
      Dropper().WaterDrop();
      // A press takes about 2.6 s, so after 3 s the drop has been counted before the next press.
      Seconds(3);
    }
    // With no frame between them, the presses run in step and their drops are counted in the same
    // frame.
    for (int i = 0; i < c.sameFrame; ++i) Dropper().WaterDrop();
    Seconds(3);
    EXPECT_EQ(Active("/Canvas/TestButton"), c.shown) << c.outline << c.carried << c.first << c.sameFrame;
  }
}

TEST_F(Blood, TheButtonOnceShownStaysWhenTheCountMovesOn) {
  LoadPanel(DropperObjects() + ", " + TestPanelObjects());
  Droper2Shadow::dropCount = 2;
  Steps(1);
  ASSERT_TRUE(Active("/Canvas/TestButton"));
  // Hiding the button by hand makes a second showing visible to the test. The count then goes to 3
  // and back to 2, so a panel that reacted to reaching 2 would show it again.
  At("/Canvas/TestButton").SetActive(false);
  Droper2Shadow::dropCount = 3;
  Steps(1);
  Droper2Shadow::dropCount = 2;
  Steps(1);
  EXPECT_FALSE(Active("/Canvas/TestButton"));  // shown once only
}

TEST_F(Blood, AReleaseAtPointNineNineKeepsTheFillAndAFullBarCompletesTheTest) {
  LoadPanel(TestPanelObjects());
  Tester().Pointer_Down();
  EXPECT_FALSE(Active("/Canvas/TestHand"));
  EXPECT_TRUE(Get<Animator>("/Canvas/Tube").Enabled());
  Seconds(6);
  // By default a full bar takes 12 s of holding, so 6 s give 0.5.
  EXPECT_NEAR(Bar().fillAmount, 0.5f, 0.01f);
  // The fill is set by hand to just below full, so that the release tests the limit without
  // another long hold.
  Bar().fillAmount = 0.99f;
  Tester().Pointer_Up();
  EXPECT_FALSE(Get<Animator>("/Canvas/Tube").Enabled());
  EXPECT_TRUE(Active("/Canvas/TestHand"));
  EXPECT_FLOAT_EQ(Bar().fillAmount, 0.99f);
  EXPECT_EQ(LogCount("Test Completed"), 0u);
  // With the button up, a further second adds nothing; holding again continues from 0.99.
  Seconds(1);
  EXPECT_FLOAT_EQ(Bar().fillAmount, 0.99f);
  Tester().Pointer_Down();
  Seconds(0.2f);  // 0.12 s / 12 more than fills it
  Tester().Pointer_Up();
  // 0.2 s of holding would bring 0.99 to about 1.007, so the exact 1 shows that the fill is
  // capped.
  EXPECT_EQ(Bar().fillAmount, 1);
  EXPECT_EQ(LogCount("Test Completed"), 1u);
  // The note holds its colour markup in the raw text, while PlainText gives the words without it.
  EXPECT_EQ(Get<Text>("/Canvas/Note").text, "<color=green>Test Completed</color>");
  EXPECT_EQ(Get<Text>("/Canvas/Note").PlainText(), "Test Completed");
  // The panel stays up for 2 s after completion: it is still there at 1.9 s, and at 2.1 s it is
  // replaced by the fade.
  Seconds(1.9f);
  EXPECT_TRUE(Active("/Canvas/Root"));
  EXPECT_FALSE(Active("/Canvas/Fade"));
  Seconds(0.2f);
  EXPECT_FALSE(Active("/Canvas/Root"));
  EXPECT_TRUE(Active("/Canvas/Fade"));
  EXPECT_EQ(Errors(), 0u) << LastError();
}

// A child's level sets a shorter hold: the bar is full after exactly that
// many seconds of holding, and no hold at all fills it at the first frame.
TEST_F(Blood, TheBarIsFullAfterTheConfiguredHold) {
  struct Case {
    float fullSeconds;  // negative: the default
    float justBefore;   // seconds held with the bar not yet full
  };
  // By default 11.8 s fill 11.8 / 12, about 0.98, and 0.25 s more pass the end; with 3 s, 2.9 s
  // fill about 0.97. With 0 the bar must come out as exactly 1, so a hold of no length needs
  // handling apart from the division.
  const Case cases[] = {{-1, 11.8f}, {3, 2.9f}, {0, 0}};
  for (const Case& c : cases) {
    LoadPanel(TestPanelObjects());
    if (c.fullSeconds >= 0) Tester().fullSeconds = c.fullSeconds;
    Tester().Pointer_Down();
    // A hold of 0 has no moment before the bar is full, so this check is skipped for it.
    if (c.justBefore > 0) {
      Seconds(c.justBefore);
      EXPECT_LT(Bar().fillAmount, 1) << c.fullSeconds;
    }
    Seconds(0.25f);
    EXPECT_EQ(Bar().fillAmount, 1) << c.fullSeconds;
    Tester().Pointer_Up();
    EXPECT_EQ(LogCount("Test Completed"), 1u) << c.fullSeconds;
    // A fresh engine starts with an empty log, so the completion line counts to 1 in each case.
    Restart();
  }
}

TEST_F(Blood, AtTimeScaleZeroTheBarStandsStillAndNoDropMoves) {
  LoadPanel(DropperObjects() + ", " + TestPanelObjects());
  E().GetTime().SetTimeScale(0);
  Tester().Pointer_Down();
  Dropper().WaterDrop();
  // Both the hold and the drop are started while time stands still, and 20 s of frames are more
  // than either would need at normal speed.
  Seconds(20);
  EXPECT_EQ(Bar().fillAmount, 0);
  EXPECT_EQ(Drop().Require<Image>().fillAmount, 0);
  EXPECT_EQ(Droper2Shadow::dropCount, 0);
  E().GetTime().SetTimeScale(1);
  // Neither was lost: 3 s of running time are enough for the drop's 2.6 s and fill the bar to 3 /
  // 12 = 0.25, with nothing added for the time stood still.
  Seconds(3);
  EXPECT_EQ(Droper2Shadow::dropCount, 1);
  EXPECT_NEAR(Bar().fillAmount, 0.25f, 0.01f);
}

TEST_F(Blood, ADropPlaceReleasesOneDropCountsItAndLocksTheDropperThatCame) {
  LoadPanel(DropperObjects() + ", " + PlaceObject());
  SDroper& place = Get<SDroper>("/Canvas/Root/Panel/Place");
  SceneObject& drop = At("/Canvas/Root/Panel/Place/PlaceDrop");
  Vec3 rest = drop.GetTransform().Position();
  // The handler is called directly, so the timings below count from the arrival and not from a
  // physics contact.
  place.OnTriggerEnter2D(Get<Collider2D>("/Canvas/Root/Panel/Dropper"));
  EXPECT_EQ(LogCount("Dropper"), 1u);  // the arriving object's name
  EXPECT_FALSE(Get<Image>("/Canvas/Root/Panel/Place").Enabled());
  EXPECT_EQ(Get<AudioSource>("/Canvas/Sound").PlayCount(), 1u);
  Seconds(0.6f);
  EXPECT_EQ(drop.Require<Image>().fillAmount, 1);
  // A drop released at a place falls with gravity 5, against 15 for the dropper's own.
  EXPECT_FLOAT_EQ(drop.Require<Rigidbody2D>().gravityScale, 5);
  EXPECT_TRUE(place.isCheck);
  Seconds(1.6f);  // 2.2 s
  EXPECT_TRUE(Active("/Canvas/Root/Panel/Place"));
  // Between 2.2 s and 2.4 s the place hides itself, adds the drop to the shared count and disables
  // the EventTrigger of the dropper that arrived, so it can no longer be dragged.
  Seconds(0.2f);  // 2.4 s
  EXPECT_FALSE(Active("/Canvas/Root/Panel/Place"));
  EXPECT_EQ(Droper2Shadow::dropCount, 1);
  EXPECT_FALSE(Get<EventTrigger>("/Canvas/Root/Panel/Dropper").Enabled());
  // The drop is invisible through its hidden parent alone; its own active state stays true, and it
  // is empty and back at rest.
  EXPECT_TRUE(drop.ActiveSelf());
  EXPECT_EQ(drop.Require<Image>().fillAmount, 0);
  EXPECT_TRUE(Active("/Canvas/Spark"));
  EXPECT_EQ(drop.GetTransform().Position(), rest);
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(Blood, ASecondArrivalAtADropPlaceIsEndedWithThePlaceAndCountsNothingMore) {
  LoadPanel(DropperObjects() + ", " + PlaceObject());
  SDroper& place = Get<SDroper>("/Canvas/Root/Panel/Place");
  place.OnTriggerEnter2D(Get<Collider2D>("/Canvas/Root/Panel/Dropper"));
  Seconds(1);
  place.OnTriggerEnter2D(Get<Collider2D>("/Canvas/Root/Panel/Dropper"));
  // The place hides itself about 2.3 s after the first arrival, which also stops the sequence of
  // the second, made at 1 s. Six seconds in total would have been enough for both to finish.
  Seconds(5);
  EXPECT_EQ(Droper2Shadow::dropCount, 1);
}

TEST_F(Blood, AnEmptyDropReturnsToItsRestPlaceEveryFrame) {
  LoadPanel(PlaceObject());
  SceneObject& drop = At("/Canvas/Root/Panel/Place/PlaceDrop");
  Vec3 rest = drop.GetTransform().Position();
  drop.Require<Image>().fillAmount = 0.5f;
  // While partly filled, the drop stays 80 units below its rest position, so a falling drop is not
  // pulled back; once the fill is 0, the next frame returns it.
  drop.GetTransform().SetPosition(rest + Vec3{0, -80, 0});
  Steps(1);
  EXPECT_EQ(drop.GetTransform().Position(), (rest + Vec3{0, -80, 0}));
  drop.Require<Image>().fillAmount = 0;
  Steps(1);
  EXPECT_EQ(drop.GetTransform().Position(), rest);
}

}  // namespace
