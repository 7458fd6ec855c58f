/*
 * Checks how pointer events find their object and which events that object gets. The tests load a
 * JSON scene, feed in presses, moves and releases at screen positions, and compare the ordered log
 * that probe components write. A press goes to the topmost graphic that takes raycasts, or on to a
 * parent's handlers; a move beyond a small threshold turns it into a drag, which stays with its
 * object until release. The probes share one log, so loops clear it between cases. The last two
 * tests map objects to screen points, through canvases and through the main camera.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/screen_point.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;
using Strings = std::vector<std::string>;

namespace {

// Gives an object something a raycast can hit. It has no comma at its end, so what is appended
// must bring its own.
const std::string kImage = R"({"type": "Image"})";

struct TopmostCase {
  const char* what;
  // One or more whole canvases, separated by commas, as the sorting case needs two.
  std::string objects;
  Vec2 press;
  const char* expected;  // "" for no hit
};

// Boxes are given by centre and size: A at (300, 300) with 200 x 200 covers 200 to 400 on both
// axes. So (330, 300) lies in both A and B, (380, 380) misses the 50 px child, and (400, 200) is
// exactly a corner of A.
TEST_F(UiTest, PressGoesToTheTopmostRaycastTarget) {
  const TopmostCase cases[] = {
      {"a later sibling covers an earlier one",
       OverlayCanvas(UiObject("A", 300, 300, 200, 200, kImage + "," + Probe("A")) + "," +
                     UiObject("B", 350, 300, 200, 200, kImage + "," + Probe("B"))),
       {330, 300},
       "B"},
      {"a child covers its parent",
       OverlayCanvas(UiObject("A", 300, 300, 200, 200, kImage + "," + Probe("A"),
                              UiChild("C", 0, 0, 50, 50, kImage + "," + Probe("C")))),
       {300, 300},
       "C"},
      {"outside the child the parent is hit",
       OverlayCanvas(UiObject("A", 300, 300, 200, 200, kImage + "," + Probe("A"),
                              UiChild("C", 0, 0, 50, 50, kImage + "," + Probe("C")))),
       {380, 380},
       "A"},
      {"a higher sorting order covers a later canvas",
       OverlayCanvas(UiObject("A", 300, 300, 200, 200, kImage + "," + Probe("A")), R"("sortingOrder": 1)", "Top") +
           "," + OverlayCanvas(UiObject("B", 300, 300, 200, 200, kImage + "," + Probe("B")), "", "Bottom"),
       {300, 300},
       "A"},
      {"a graphic that is not a raycast target lets the press through",
       OverlayCanvas(UiObject("A", 300, 300, 200, 200, kImage + "," + Probe("A")) + "," +
                     UiObject("B", 300, 300, 200, 200, R"({"type": "Image", "raycastTarget": false},)" + Probe("B"))),
       {300, 300},
       "A"},
      {"an inactive object is not hit",
       OverlayCanvas(UiObject("A", 300, 300, 200, 200, kImage + "," + Probe("A")) + "," +
                     UiObject("B", 300, 300, 200, 200, kImage + "," + Probe("B"), "", R"("active": false, )")),
       {300, 300},
       "A"},
      {"edges count as inside",
       OverlayCanvas(UiObject("A", 300, 300, 200, 200, kImage + "," + Probe("A"))),
       {400, 200},
       "A"},
      {"nothing under the pointer",
       OverlayCanvas(UiObject("A", 300, 300, 200, 200, kImage + "," + Probe("A"))),
       {900, 600},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadSceneText(UiScene(c.objects)));
    Record().clear();
    // Asked directly first and then through a click, so the raycast and the dispatch have to agree
    // on the object.
    SceneObject* hit = RaycastUi(E(), c.press);
    EXPECT_EQ(hit ? hit->Name() : "", c.expected);
    Click(c.press);
    Strings want;
    // An empty name means no hit, and then the log must stay empty too.
    if (*c.expected)
      want = {std::string(c.expected) + ".Down", std::string(c.expected) + ".Up", std::string(c.expected) + ".Click"};
    EXPECT_EQ(Record(), want);
  }
}

// Top hangs under Group, so the group's settings reach it by inheritance. A plain CanvasGroup on
// Top does not undo a non-blocking parent; with ignoreParentGroups its own setting decides. A
// disabled group has no effect. Group's own 10 x 10 size does not limit its 300 px child.
TEST_F(UiTest, CanvasGroupThatDoesNotBlockLetsThePressThrough) {
  struct Case {
    const char* what;
    std::string groups;  // components of the top object's parent and of the top object
    std::string topGroup;
    const char* expected;
  } cases[] = {
      {"blocking group", R"({"type": "CanvasGroup"})", "", "Top"},
      {"non-blocking group", R"({"type": "CanvasGroup", "blocksRaycasts": false})", "", "Below"},
      {"disabled non-blocking group", R"({"type": "CanvasGroup", "blocksRaycasts": false, "enabled": false})", "",
       "Top"},
      {"inherited by children", R"({"type": "CanvasGroup", "blocksRaycasts": false})", R"(, {"type": "CanvasGroup"})",
       "Below"},
      {"a child group that ignores its parents", R"({"type": "CanvasGroup", "blocksRaycasts": false})",
       R"(, {"type": "CanvasGroup", "ignoreParentGroups": true})", "Top"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadSceneText(
        UiScene(OverlayCanvas(UiObject("Below", 400, 400, 300, 300, kImage + "," + Probe("Below")) + "," +
                              UiObject("Group", 400, 400, 10, 10, c.groups,
                                       UiChild("Top", 0, 0, 300, 300, kImage + "," + Probe("Top") + c.topGroup))))));
    Record().clear();
    Down({400, 400});
    EXPECT_EQ(Record(), Strings{std::string(c.expected) + ".Down"});
    // Ends the press before the next scene is loaded; what this records is removed by the clear in
    // the next round.
    Up({400, 400});
  }
}

TEST_F(UiTest, DragDeltasSumToThePointerPath) {
  // The handler is bound without "arg", so it receives the pointer data.
  ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(UiObject("Tool", 100, 100, 80, 80,
                                                           kImage + "," + Probe("tool", R"("interfaces": false)") +
                                                               R"(, {"type": "EventTrigger", "triggers": [
               {"eventID": "BeginDrag", "callback": [{"target": "/Canvas/Tool#PointerProbe", "method": "Note"}]},
               {"eventID": "Drag", "callback": [{"target": "/Canvas/Tool#PointerProbe", "method": "OnUIDrag"}]}]})")))));
  auto* probe = Get<PointerProbe>("/Canvas/Tool");
  Down({100, 100});
  MoveTo({102, 101});  // within the drag threshold: nothing
  EXPECT_TRUE(Record().empty());
  // Crossing the threshold gives both BeginDrag and the first Drag, whose delta includes the (2,
  // 1) that was held back.
  MoveTo({110, 104});
  // Several events in one frame are dispatched in order.
  Pointer(PointerEventType::Move, {130, 90});
  // Pointer only queues, so this move and the one before it are handled in the one frame below, as
  // two Drags with deltas (20, -14) and (1, 0).
  Pointer(PointerEventType::Move, {131, 90});
  Frames(1);
  // Releasing at a new position sends a last Drag of (9, 5), the fourth.
  Up({140, 95});
  EXPECT_EQ(Record(), (Strings{"tool.Note", "tool.UIDrag", "tool.UIDrag", "tool.UIDrag", "tool.UIDrag"}));
  ASSERT_EQ(probe->dragDeltas.size(), 4u);
  EXPECT_EQ(probe->dragDeltas[0], Vec2(10, 4));  // the movement since the press
  Vec2 sum;
  for (Vec2 d : probe->dragDeltas) sum += d;
  // From (100, 100) to (140, 95): no part of the path is lost or counted twice.
  EXPECT_EQ(sum, Vec2(40, -5));
}

TEST_F(UiTest, DragEventsKeepReachingTheDragObjectAfterThePointerLeavesIt) {
  for (bool follow : {false, true}) {
    SCOPED_TRACE(follow ? "the tool follows the pointer" : "the tool stays behind");
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
        UiObject("Tool", 200, 200, 60, 60,
                 kImage + "," + Probe("tool", std::string(R"("followDrag": )") + (follow ? "true" : "false"))) +
        "," + UiObject("Tooth", 700, 500, 100, 100, kImage + "," + Probe("tooth"))))));
    Record().clear();
    Down({200, 200});
    // Steps of (50, 30), so the first move already passes the threshold and the tenth lands on
    // (700, 500), the tooth's centre. The tooth must still record nothing.
    for (int i = 1; i <= 10; ++i) MoveTo({200 + 50.0f * float(i), 200 + 30.0f * float(i)});  // ends over the tooth
    MoveTo({1000, 100});
    Up({1000, 100});
    Strings want{"tool.Down", "tool.BeginDrag"};
    // Ten moves in the loop plus the one to (1000, 100). The release is at that same point and so
    // adds no Drag.
    want.insert(want.end(), 11, "tool.Drag");
    want.insert(want.end(), {"tool.Up", "tool.EndDrag"});
    EXPECT_EQ(Record(), want);
    EXPECT_EQ(Find("/Canvas/Tool")->GetTransform().Position(), follow ? Vec3(1000, 100, 0) : Vec3(200, 200, 0));
  }
}

TEST_F(UiTest, ClickOnlyWhenReleasedOverThePressedObjectWithoutADrag) {
  struct Case {
    const char* what;
    // Adds a trigger whose Drag entry has no callbacks: having the entry is enough to make the
    // button a drag object.
    bool draggable;
    std::vector<Vec2> path;  // moves after pressing at (300, 300); released at the last point
    // A started drag cancels the click even if the pointer comes back; without a drag object the
    // same path still clicks. (303, 302) is about 3.6 px off and stays under the threshold.
    int clicks;
  } cases[] = {
      {"press and release in place", false, {}, 1},
      {"a wiggle within the drag threshold", true, {{303, 302}, {300, 300}}, 1},
      {"a drag out and back", true, {{320, 300}, {300, 300}}, 0},
      {"out and back with nothing to drag", false, {{320, 300}, {300, 300}}, 1},
      {"released over another object", false, {{700, 300}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string drag =
        c.draggable ? R"(, {"type": "EventTrigger", "triggers": [{"eventID": "Drag", "callback": []}]})" : "";
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(UiObject("Button", 300, 300, 100, 60,
                                                             kImage + R"(, {"type": "Button", "onClick": [
                   {"target": "/Canvas/Button#PointerProbe", "method": "Note"}]},)" +
                                                                 Probe("b", R"("interfaces": false)") + drag) +
                                                    "," + UiObject("Other", 700, 300, 100, 60, kImage)))));
    Record().clear();
    Down({300, 300});
    for (Vec2 p : c.path) MoveTo(p);
    // An empty path has no last point, and back() on an empty vector is undefined, so the press
    // point is used.
    Up(c.path.empty() ? Vec2{300, 300} : c.path.back());
    EXPECT_EQ(Record().size(), size_t(c.clicks));
  }
}

TEST_F(UiTest, NonInteractableButtonsDoNotClickButStillBlock) {
  struct Case {
    // The button clicks only if its own flag and its group's are both set.
    bool button, group;
    int clicks;
  } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << ", group " << c.group);
    std::string b = c.button ? "true" : "false", g = c.group ? "true" : "false";
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
        UiObject("Below", 300, 300, 300, 300, kImage + "," + Probe("below")) + "," +
        UiObject(
            "Panel", 300, 300, 10, 10, R"({"type": "CanvasGroup", "interactable": )" + g + "}",
            UiChild(
                "Button", 0, 0, 100, 60,
                kImage + R"(, {"type": "Button", "interactable": )" + b +
                    R"(, "onClick": [{"target": "/Canvas/Below#PointerProbe", "method": "Say", "arg": "clicked"}]})"))))));
    Record().clear();
    Click({300, 300});
    // The button's click speaks through the probe on Below. A press that went through to Below
    // would log below.Down, so an empty log shows that a button that does not click still blocks.
    EXPECT_EQ(Record(), c.clicks ? Strings{"below.Say clicked"} : Strings{});
    EXPECT_EQ(Get<Button>("/Canvas/Panel/Button")->IsInteractable(), c.clicks == 1);
  }
}

// The child is hit, but its probe and trigger are disabled, so the events go on up to the parent.
// The child's Image alone does not stop them.
TEST_F(UiTest, OnlyActiveAndEnabledHandlersReceiveEvents) {
  ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(UiObject(
      "Parent", 300, 300, 200, 200, kImage + "," + Probe("parent"),
      UiChild("Child", 0, 0, 100, 100, kImage + R"(, {"type": "PointerProbe", "label": "child", "enabled": false},
                 {"type": "EventTrigger", "enabled": false, "triggers": [
                   {"eventID": "PointerDown", "callback": [{"target": "/Canvas/Parent/Child#PointerProbe", "method": "Note"}]}]})"))))));
  Click({300, 300});
  EXPECT_EQ(Record(), (Strings{"parent.Down", "parent.Up", "parent.Click"}));
}

TEST_F(UiTest, SwitchingOffATriggerMidDragStopsItsDragEvents) {
  ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
      UiObject("Piece", 300, 300, 100, 100,
               kImage + "," + Probe("piece", R"("interfaces": false)") + R"(, {"type": "EventTrigger", "triggers": [
        {"eventID": "Drag", "callback": [{"target": "/Canvas/Piece#PointerProbe", "method": "OnUIDrag"}]},
        {"eventID": "EndDrag", "callback": [{"target": "/Canvas/Piece#PointerProbe", "method": "Note"}]}]})")))));
  Down({300, 300});
  MoveTo({320, 300});
  // The drag has already begun; later moves find the trigger off, and its EndDrag entry stays
  // silent too, leaving the single record of the first move.
  Get<EventTrigger>("/Canvas/Piece")->SetEnabled(false);
  MoveTo({340, 300});
  Up({340, 300});
  EXPECT_EQ(Record(), Strings{"piece.UIDrag"});
}

TEST_F(UiTest, CameraCanvasMapsTheScreenOntoItsRectangle) {
  struct Case {
    const char* what;
    std::string camera;  // Camera component fields and object keys
    std::string canvas;
  } cases[] = {
      {"overlay", R"("position": [0, 0, -10], "components": [{"type": "Camera"}])", R"("renderMode": "overlay")"},
      {"perspective camera", R"("position": [3, 1, -10], "rotation": [10, 30, 0], "components": [{"type": "Camera"}])",
       R"("renderMode": "camera", "worldCamera": "/Cam", "planeDistance": 5)"},
      {"orthographic camera",
       R"("position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 3}])",
       R"("renderMode": "camera", "worldCamera": "/Cam")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadSceneText(
        UiScene(R"({"name": "Cam", )" + c.camera + "}," +
                OverlayCanvas(UiObject("Spot", 840, 460, 100, 80, kImage + "," + Probe("spot")), c.canvas))));
    Vec2 at;
    ASSERT_TRUE(ScreenPointOf(E(), *Find("/Canvas/Spot"), at));
    EXPECT_NEAR(at.x, 840, 0.01);
    EXPECT_NEAR(at.y, 460, 0.01);
    // The spot covers x 790 to 890 and y 420 to 500. Points 5 px inside one corner and 5 px past
    // the right edge catch a wrong scale or tilt that the centre alone would not show.
    EXPECT_EQ(RaycastUi(E(), {885, 495}), Find("/Canvas/Spot"));
    EXPECT_EQ(RaycastUi(E(), {895, 460}), nullptr);
    // Near the opposite corner, 10 px in, this time through a full click.
    Click({800, 430});
    EXPECT_EQ(Record(), (Strings{"spot.Down", "spot.Up", "spot.Click"}));
    Record().clear();
  }
}

// The camera at z = -10 looks along +z. Ahead lies on its axis and so maps to the middle of the
// 1280 x 720 screen.
TEST_F(UiTest, ScreenPointOfWorldObjectsUsesTheMainCamera) {
  ASSERT_TRUE(LoadSceneText(UiScene(
      R"({"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
         {"name": "Ahead", "position": [0, 0, 0]},
         {"name": "Behind", "position": [0, 0, -20]},
         {"name": "Hidden", "active": false})")));
  Vec2 at;
  ASSERT_TRUE(ScreenPointOf(E(), *Find("/Ahead"), at));
  EXPECT_NEAR(at.x, 640, 1e-3);
  EXPECT_NEAR(at.y, 360, 1e-3);
  // At z = -20 the object is behind the camera and has no screen point, which the false result
  // reports.
  EXPECT_FALSE(ScreenPointOf(E(), *Find("/Behind"), at));
  // An inactive object is refused as well.
  EXPECT_FALSE(ScreenPointOf(E(), *Find("/Hidden"), at));
}

}  // namespace
