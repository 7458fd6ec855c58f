// Several pointers at once: each finger has its own press, drag threshold,
// pressed object and release; a claimer (the joystick, an open drop-down
// list) keeps its finger away from the UI.
#include <gtest/gtest.h>

#include "platform/joystick/joystick.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/ui_system.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;
using Strings = std::vector<std::string>;

namespace {

const std::string kImage = R"({"type": "Image"})";
constexpr auto kDown = PointerEventType::Down;
constexpr auto kMove = PointerEventType::Move;
constexpr auto kUp = PointerEventType::Up;

// One event of one pointer with the complete, ordered list of records it must cause; an empty list
// demands that nothing is recorded.
struct TouchStep {
  PointerEventType type;
  int id;
  Vec2 at;
  Strings records;  // what the probes record on this step
};

struct MultiPointerTest : UiTest {
  // Plays the steps one frame each and checks each step's records.
  void Play(const std::vector<TouchStep>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "step " << i << " (pointer " << steps[i].id << ")");
      Record().clear();
      // Touch sends the event and runs a frame, so the records are in by the next line. A mismatch
      // does not stop the sequence, and later steps still lift the fingers.
      Touch(steps[i].type, steps[i].id, steps[i].at);
      EXPECT_EQ(Record(), steps[i].records);
    }
  }
};

TEST_F(MultiPointerTest, TwoDragsKeepTheirOwnThresholdsAndDeltas) {
  ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(UiObject("A", 200, 200, 80, 80, kImage + "," + Probe("a")) + "," +
                                                  UiObject("B", 700, 200, 80, 80, kImage + "," + Probe("b"))))));
  // The threshold shows in the distances from the press: (4, 1), about 4.1 px, starts nothing,
  // while (6, 3), about 6.7 px, begins a drag. Finger 2 lifts at a new place, so a last Drag
  // precedes its Up; finger 1 lifts where it already was and gets none.
  Play({
      {kDown, 1, {200, 200}, {"a.Down"}},
      {kDown, 2, {700, 200}, {"b.Down"}},
      {kMove, 1, {203, 200}, {}},  // within finger 1's threshold
      {kMove, 2, {710, 200}, {"b.BeginDrag", "b.Drag"}},
      {kMove, 1, {204, 201}, {}},  // finger 2's drag does not start finger 1's
      {kMove, 1, {206, 203}, {"a.BeginDrag", "a.Drag"}},
      {kUp, 2, {720, 205}, {"b.Drag", "b.Up", "b.EndDrag"}},
      {kMove, 1, {230, 213}, {"a.Drag"}},
      {kUp, 1, {230, 213}, {"a.Up", "a.EndDrag"}},
  });
  auto* a = Get<PointerProbe>("/Canvas/A");
  auto* b = Get<PointerProbe>("/Canvas/B");
  // Each drag's first delta is its own movement since its own press.
  EXPECT_EQ(a->dragDeltas, (std::vector<Vec2>{{6, 3}, {24, 10}}));
  // (10, 0) from the press, then (10, 5) from (710, 200) to the release point.
  EXPECT_EQ(b->dragDeltas, (std::vector<Vec2>{{10, 0}, {10, 5}}));
  // Compares against a vector of the same length filled with the finger's id, so a single event
  // from the other finger would fail it.
  EXPECT_EQ(a->pointerIds, std::vector<int>(a->pointerIds.size(), 1));
  EXPECT_EQ(b->pointerIds, std::vector<int>(b->pointerIds.size(), 2));
}

TEST_F(MultiPointerTest, EachPointerKeepsItsPressedObjectUntilItsOwnRelease) {
  // With "interfaces" false the probes do not log pointer events themselves, so a Note stands for
  // one button click.
  const std::string buttons =
      UiObject("A", 200, 300, 120, 80,
               kImage + "," + Probe("a", R"("interfaces": false)") +
                   R"(, {"type": "Button", "onClick": [{"target": "/Canvas/A#PointerProbe", "method": "Note"}]})") +
      "," +
      UiObject("B", 700, 300, 120, 80,
               kImage + "," + Probe("b", R"("interfaces": false)") +
                   R"(, {"type": "Button", "onClick": [{"target": "/Canvas/B#PointerProbe", "method": "Note"}]})");
  struct Case {
    const char* what;
    std::vector<TouchStep> steps;
  } cases[] = {
      {"two fingers click two buttons, released in either order",
       {{kDown, 1, {200, 300}, {}},
        {kDown, 2, {700, 300}, {}},
        {kUp, 1, {200, 300}, {"a.Note"}},
        {kUp, 2, {700, 300}, {"b.Note"}}}},
      {"a finger slid onto the other button clicks neither; the other still clicks",
       {{kDown, 1, {200, 300}, {}},
        {kDown, 2, {700, 300}, {}},
        {kMove, 1, {690, 300}, {}},
        {kUp, 1, {690, 300}, {}},
        {kUp, 2, {700, 300}, {"b.Note"}}}},
      {"the mouse and a finger at once",
       {{kDown, 0, {200, 300}, {}},
        {kDown, 3, {700, 300}, {}},
        {kUp, 3, {700, 300}, {"b.Note"}},
        {kUp, 0, {200, 300}, {"a.Note"}}}},
      {"a second down of one finger ends only that finger's press",
       {{kDown, 1, {200, 300}, {}},
        {kDown, 2, {700, 300}, {}},
        {kDown, 2, {700, 300}, {"b.Note"}},
        {kUp, 2, {700, 300}, {"b.Note"}},
        {kUp, 1, {200, 300}, {"a.Note"}}}},
      {"an up of a finger that never went down changes nothing",
       {{kDown, 1, {200, 300}, {}}, {kUp, 4, {200, 300}, {}}, {kUp, 1, {200, 300}, {"a.Note"}}}},
  };
  // In the case with a second down, that down first completes finger 2's earlier press, which
  // gives a b.Note, and then starts a new press that the up clicks again. Finger 1's press lives
  // through it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(buttons))));
    Play(c.steps);
    auto& pointer = E().GetSystem<UiSystem>()->Pointer();
    // Id 0 is the mouse and the rest are fingers; one still held here would mean that a press
    // outlived its release.
    for (int id = 0; id <= kMaxTouches; ++id) EXPECT_FALSE(pointer.IsHeld(id)) << "pointer " << id;
  }
}

// The panel fills the screen below the other objects, so an event that slips past the stick would
// show up as a panel record. The stick takes finger 1 with its down and keeps it wherever it goes.
TEST_F(MultiPointerTest, TheStickFingerNeverReachesTheUiWhileAnotherFingerClicks) {
  // The stick (centre (200, 150), radius 100) lies over a catch-all panel.
  ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
      UiObject("Panel", 640, 360, 1280, 720, kImage + "," + Probe("panel")) + "," +
      UiObject("Stick", 200, 150, 200, 200, R"({"type": "Joystick"})") + "," +
      UiObject(
          "Jump", 1100, 150, 160, 120,
          kImage + "," + Probe("jump", R"("interfaces": false)") +
              R"(, {"type": "Button", "onClick": [{"target": "/Canvas/Jump#PointerProbe", "method": "Note"}]})")))));
  auto* stick = Get<Joystick>("/Canvas/Stick");
  auto& pointer = E().GetSystem<UiSystem>()->Pointer();
  struct Step {
    TouchStep touch;
    // The offset from the stick's centre divided by its radius of 100: (250, 150) gives 0.5 and
    // (200, 70) gives -0.8. Beyond the radius the length is held to 1, so an offset of (300, 300)
    // becomes 0.7071 on both axes.
    float h, v;  // the axes afterwards
  } steps[] = {
      {{kDown, 1, {200, 150}, {}}, 0, 0},
      {{kMove, 1, {250, 150}, {}}, 0.5f, 0},
      {{kDown, 2, {1100, 150}, {}}, 0.5f, 0},
      {{kMove, 1, {200, 70}, {}}, 0, -0.8f},
      {{kUp, 2, {1100, 150}, {"jump.Note"}}, 0, -0.8f},
      {{kDown, 3, {210, 160}, {"panel.Down"}}, 0, -0.8f},  // a second finger on a held stick is the UI's
      {{kUp, 3, {210, 160}, {"panel.Up", "panel.Click"}}, 0, -0.8f},
      {{kMove, 1, {500, 450}, {}}, 0.7071f, 0.7071f},  // far over the panel: still the stick's
      {{kUp, 1, {500, 450}, {}}, 0, 0},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << i);
    Record().clear();
    Touch(steps[i].touch.type, steps[i].touch.id, steps[i].touch.at);
    EXPECT_EQ(Record(), steps[i].touch.records);
    EXPECT_NEAR(E().GetInput().GetAxis("Horizontal"), steps[i].h, 1e-3f);
    EXPECT_NEAR(E().GetInput().GetAxis("Vertical"), steps[i].v, 1e-3f);
    // By this step finger 1 is on the stick, and the dispatcher must know it as claimed.
    if (i == 1) {
      EXPECT_EQ(stick->HeldBy(), 1);
      EXPECT_TRUE(pointer.IsClaimed(1));
    }
  }
  EXPECT_FALSE(stick->IsHeld());
  // Once lifted, the same finger id on the panel is the UI's again.
  Record().clear();
  Touch(kDown, 1, {900, 500});
  EXPECT_EQ(Record(), (Strings{"panel.Down"}));
}

TEST_F(MultiPointerTest, AStickHiddenWhileHeldKeepsItsFingerUntilLifted) {
  ASSERT_TRUE(
      LoadSceneText(UiScene(OverlayCanvas(UiObject("Panel", 640, 360, 1280, 720, kImage + "," + Probe("panel")) + "," +
                                          UiObject("Stick", 200, 150, 200, 200, R"({"type": "Joystick"})")))));
  Touch(kDown, 1, {200, 150});
  Touch(kMove, 1, {260, 150});
  Find("/Canvas/Stick")->SetActive(false);
  // Read with no frame in between: hiding the stick takes its axis back to 0 at once.
  EXPECT_EQ(E().GetInput().GetAxis("Horizontal"), 0);
  // The claim outlives the stick until the finger lifts: its move and up are swallowed, and the
  // next down is an ordinary press on the panel.
  Play({{kMove, 1, {700, 400}, {}}, {kUp, 1, {700, 400}, {}}, {kDown, 1, {700, 400}, {"panel.Down"}}});
  EXPECT_EQ(E().GetInput().GetAxis("Horizontal"), 0);
}

TEST_F(MultiPointerTest, APressOnAnOpenListPicksTheRowAndNothingElse) {
  // The list opens below the drop-down (rows of 40 px from y = 380 down),
  // or above it when there is no room below (rows from y = 200 down to 80).
  struct Case {
    const char* what;
    // At 400 the box ends at y = 380, giving rows 380 to 340, 340 to 300 and 300 to 260. At 60 its
    // lower edge is at 40, too little room for 120 px of rows, so they fill 80 to 200 above it,
    // the first row on top.
    float dropY;  // the drop-down's centre; 200 x 40
    Vec2 press;
    // The value starts at 2, so for a press on the last row only the closing of the list shows
    // that it was picked.
    int value;  // afterwards
    bool open;  // afterwards
    Strings records;
  } cases[] = {
      {"first row", 400, {640, 370}, 0, false, {}},
      {"middle row", 400, {640, 320}, 1, false, {}},
      {"last row", 400, {700, 262}, 2, false, {}},
      {"beside the list: the panel gets it", 400, {800, 320}, 2, true, {"panel.Down"}},
      {"opened upwards, first row", 60, {640, 190}, 0, false, {}},
      {"opened upwards, last row", 60, {640, 85}, 2, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
        UiObject("Panel", 640, 360, 1280, 720, kImage + "," + Probe("panel")) + "," +
        UiObject("Drop", 640, c.dropY, 200, 40,
                 kImage + R"(, {"type": "Dropdown", "options": ["One", "Two", "Three"], "value": 2})")))));
    auto* drop = Get<Dropdown>("/Canvas/Drop");
    Click({640, c.dropY});
    ASSERT_TRUE(drop->IsExpanded());
    // Emptied after the opening click so that only the press below is judged.
    Record().clear();
    Touch(kDown, 1, c.press);
    Touch(kUp, 1, c.press);
    EXPECT_EQ(drop->Value(), c.value);
    EXPECT_EQ(drop->IsExpanded(), c.open);
    // Only the first record is compared, as the release over the panel may add more.
    if (!c.records.empty()) EXPECT_EQ(Record().front(), c.records.front());
    else EXPECT_EQ(Record(), Strings{});
  }
}

}  // namespace
