// Finding the way in 3D: where the edge arrow stands and points, when the
// stick's hand is due, and the beacon, arrow, hand and reminder in a small
// scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <new>

#include "levels/edge_arrow.h"
#include "levels/goal_arrow.h"
#include "levels/goal_beacon.h"
#include "levels/idle_progress.h"
#include "levels/objective_reminder.h"
#include "levels/stick_hint.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/fixture.h"

using namespace engine;
using guidance::IdleProgress;
using guidance::PlaceEdgeArrow;
using guidance::ScreenRect;

namespace {

// Minimum x and y, then maximum x and y, in pixels with y pointing up. The middle, (640, 360), is
// where the line towards the goal starts in the cases below.
const ScreenRect kScreen{0, 0, 1280, 720};

// An off-screen goal puts the arrow where the line from the screen's middle to the goal meets the
// edges drawn in by the margin. For the goal (2560, 1440) the line runs (1920, 1080): it meets the
// top limit, y 660, after 300/1080 of its length and the right limit, x 1220, only after 580/1920,
// so the top wins and x is 640 + 1920 * 300/1080 = 1173.3.
TEST(EdgeArrow, StandsOnTheEdgeTowardTheGoalAndPointsAtIt) {
  struct Case {
    const char* what;
    // A screen point whose z is the depth: negative means behind the camera, where x and y come
    // out mirrored through the middle and the direction has to be turned round. A goal exactly
    // behind gives no direction at all, and the arrow then goes to the bottom.
    Vec3 goal;
    bool onScreen;
    Vec2 at;
    // Degrees counter-clockwise from pointing right, so 90 is up. It is compared only for goals
    // off the screen.
    float angle;
  };
  // Margin 60: the arrow's centre keeps 60 px from each edge.
  const Case cases[] = {
      {"seen in the middle", {640, 360, 5}, true, {640, 360}, 0},
      {"seen near the edge", {1200, 100, 5}, true, {1200, 100}, 0},
      {"right of the screen", {2000, 360, 5}, false, {1220, 360}, 0},
      {"left of the screen", {-500, 360, 5}, false, {60, 360}, 180},
      {"above the screen", {640, 1500, 5}, false, {640, 660}, 90},
      {"below the screen", {640, -300, 5}, false, {640, 60}, -90},
      {"up and right, beyond the top edge", {2560, 1440, 5}, false, {1173.3f, 660}, 29.4f},
      {"behind the camera, mirrored: really below", {640, 1000, -3}, false, {640, 60}, -90},
      {"behind the camera, mirrored: really right", {-900, 360, -3}, false, {1220, 360}, 0},
      {"straight behind the camera", {640, 360, -1}, false, {640, 60}, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = PlaceEdgeArrow(c.goal, kScreen, 60, 20, {});
    EXPECT_EQ(p.onScreen, c.onScreen);
    EXPECT_NEAR(p.position.x, c.at.x, 0.5f);
    EXPECT_NEAR(p.position.y, c.at.y, 0.5f);
    if (!c.onScreen) {
      EXPECT_NEAR(p.angle, c.angle, 0.5f);
    }
  }
}

// When the usual place falls inside a control, the arrow moves along the same edge to one pixel
// past that control. Its angle must then be taken from the new place, or it would point beside the
// goal.
TEST(EdgeArrow, SlidesAlongItsEdgeOutOfTheControlsAndStillPointsAtTheGoal) {
  // The stick's corner (bottom left) and the pause button (top right).
  const std::vector<ScreenRect> controls{{0, 0, 330, 330}, {1100, 560, 1280, 720}};
  struct Case {
    const char* what;
    Vec3 goal;
    Vec2 at;
  };
  // The first goal's line crosses x 60 at y 360 - 360 * 580/1440 = 215, inside the stick's corner,
  // so the arrow rises to 331. The second crosses y 60 at x 315 and moves right to 331; the third
  // crosses x 1220 at about y 566 and drops to 559.
  const Case cases[] = {
      {"left and low: up the left edge, over the stick", {-800, 0, 5}, {60, 331}},
      {"below and left: along the bottom, right of the stick", {-400, -600, 5}, {331, 60}},
      {"right and high: down the right edge, under the pause button", {3000, 1200, 5}, {1220, 559}},
      {"clear of both: where it would be", {-800, 400, 5}, {60, 376.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = PlaceEdgeArrow(c.goal, kScreen, 60, 20, controls);
    ASSERT_FALSE(p.onScreen);
    EXPECT_NEAR(p.position.x, c.at.x, 0.5f);
    EXPECT_NEAR(p.position.y, c.at.y, 0.5f);
    for (const ScreenRect& r : controls) EXPECT_FALSE(r.Contains(p.position));
    // Measured from where the arrow really stands, not from the middle of the screen.
    const float toGoal = std::atan2(c.goal.y - p.position.y, c.goal.x - p.position.x) * kRad2Deg;
    EXPECT_NEAR(p.angle, toGoal, 0.5f);
  }
}

TEST(EdgeArrow, DropsBelowAMessageBoxThatFillsTheTopEdgeBetweenTheCornerButtons) {
  // The HUD's message box across the top, the reminder and pause buttons in
  // the corners, each grown by the arrow's half size: no place on the top
  // edge is clear, so the arrow stands just under the box, pointing up.
  const std::vector<ScreenRect> controls{{175, 430, 1105, 650}, {-30, 500, 190, 720}, {1090, 500, 1310, 720}};
  // Margin 80 puts the top limit at y 640 and lets x run from 80 to 1200. The three rectangles
  // overlap and cover that whole stretch, so sliding sideways cannot help; the arrow keeps x 640
  // and drops to 429, one pixel under the box's lower side at 430.
  const auto p = PlaceEdgeArrow({640, 1500, 5}, kScreen, 80, 20, controls);
  ASSERT_FALSE(p.onScreen);
  EXPECT_NEAR(p.position.x, 640, 0.5f);
  EXPECT_NEAR(p.position.y, 429, 0.5f);
  EXPECT_NEAR(p.angle, 90, 0.5f);
  for (const ScreenRect& r : controls) EXPECT_FALSE(r.Contains(p.position));
}

TEST(EdgeArrow, StaysInsideTheHudsPartOfTheScreenUnderTheBanner) {
  // The banner's strip of 50 px at the top: the HUD fits below it.
  const ScreenRect hud{22.2f, 0, 1257.8f, 670};
  // The goal at y 700 is within the 720 px screen but above the HUD's top at 670, so it counts as
  // off screen. The margin is taken from the HUD's top: 670 - 60 = 610.
  const auto p = PlaceEdgeArrow({640, 700, 5}, hud, 60, 20, {});
  EXPECT_FALSE(p.onScreen) << "under the banner, the goal is not seen";
  EXPECT_NEAR(p.position.y, 610, 0.5f);
  EXPECT_NEAR(p.angle, 90, 0.5f);
}

// Each frame is one Step call, with the answer expected right after it. Distances are to the goal,
// and a frame of zero seconds opens each case to set the starting distance.
TEST(IdleProgress, TheHandIsDueAfterTheDelayWithoutGettingCloser) {
  struct Frame {
    float dt;
    bool pushing;
    float distance;
    bool due;
  };
  struct Case {
    const char* what;
    std::vector<Frame> frames;
  };
  // The wait is 4 s and progress means at least 0.5 closer. Standing still reaches 2 + 1.9 = 3.9
  // s, not yet due, and 0.1 s more makes it due. Going from 10 to 9.4 restarts the wait, while 10
  // to 9.6 over two steps does not. The frame in which a push begins sets the wait to zero without
  // adding its own time, so 3.9 s after it is still too early; a push that is merely held restarts
  // nothing.
  const Case cases[] = {
      {"standing still",
       {{0, false, 10, false},
        {2, false, 10, false},
        {1.9f, false, 10, false},
        {0.1f, false, 10, true},
        {1, false, 10, true}}},
      {"getting closer keeps it away",
       {{0, false, 10, false}, {3, false, 9.4f, false}, {3, false, 8.8f, false}, {3, false, 8.2f, false}}},
      {"a little closer is not enough", {{0, true, 10, false}, {2, true, 9.8f, false}, {2, true, 9.6f, true}}},
      {"a new push starts the wait again",
       {{0, false, 10, false},
        {3.9f, false, 10, false},
        {0.1f, true, 10, false},
        {3.9f, true, 10, false},
        {0.1f, true, 10, true}}},
      {"pushing into a wall still gets the hand", {{0, true, 10, false}, {2, true, 10, false}, {2, true, 10, true}}},
      {"walking away is no progress", {{0, true, 10, false}, {2, true, 12, false}, {2, true, 14, true}}},
      {"let go, then a new push hides it", {{0, false, 10, false}, {4, false, 10, true}, {0.1f, true, 10, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh object for each case, because the wait and the distance carry over from one Step to
    // the next.
    IdleProgress p;
    p.delay = 4;
    p.progressDistance = 0.5f;
    int i = 0;
    for (const Frame& f : c.frames) {
      SCOPED_TRACE(i++);
      EXPECT_EQ(p.Step(f.dt, f.pushing, f.distance), f.due);
    }
  }
}

// A camera high behind a doctor, looking north and down, a goal and the HUD.
struct Guidance : testing_support::EngineTest {
  // Builds the scene with the goal at (goalX, 0, goalZ) on the ground. The zone starts switched
  // off, so a test has to activate /Zone before anything leads to it. The canvas is centred on
  // (640, 360) and its children are placed from there, which puts the stick's centre at (170,
  // 170). A failed assertion in here leaves only this helper, not the test that called it.
  void Load(float goalX, float goalZ) {
    char goal[64];
    std::snprintf(goal, sizeof goal, "[%g, 0, %g]", goalX, goalZ);
    ASSERT_TRUE(LoadSceneText(std::string(R"({"name": "Way", "objects": [
      {"name": "Cam", "tag": "MainCamera", "position": [0, 7, -6], "rotation": [45, 0, 0],
       "components": [{"type": "Camera", "fieldOfView": 55}]},
      {"name": "Doctor", "position": [0, 0, 0]},
      {"name": "Zone", "active": false, "position": )") +
                              goal + R"(, "children": [
        {"name": "Marker", "components": [{"type": "GoalBeacon", "ring": "/Zone/Marker/Ring",
                                           "marker": "/Zone/Marker/Ball"}],
         "children": [
           {"name": "Ring", "scale": [2, 0.02, 2], "components": [{"type": "MeshRenderer", "mesh": "cylinder"}]},
           {"name": "Ball", "position": [0, 3, 0], "components": [{"type": "MeshRenderer", "mesh": "sphere"}]}]}]},
      {"name": "Canvas", "position": [640, 360, 0],
       "components": [{"type": "RectTransform", "size": [1280, 720]}, {"type": "Canvas"}], "children": [
        {"name": "Stick", "position": [-470, -190, 0], "components": [{"type": "RectTransform", "size": [240, 240]},
                                                                     {"type": "Joystick"}]},
        {"name": "Panel", "active": false, "components": [{"type": "RectTransform"}]},
        {"name": "Guide", "components": [{"type": "RectTransform"},
          {"type": "GoalArrow", "arrow": "/Canvas/Guide/Arrow", "avoid": ["/Canvas/Stick"],
           "showWhileActive": ["/Canvas/Stick"], "hideWhileActive": ["/Canvas/Panel"]},
          {"type": "StickHint", "hand": "/Canvas/Guide/Hand", "stick": "/Canvas/Stick", "player": "/Doctor",
           "delay": 3, "hideWhileActive": ["/Canvas/Panel"]}],
         "children": [
          {"name": "Arrow", "active": false, "components": [{"type": "RectTransform", "size": [90, 90]}]},
          {"name": "Hand", "active": false, "components": [{"type": "RectTransform", "size": [60, 80]}]}]},
        {"name": "Remind", "components": [{"type": "RectTransform"},
          {"type": "ObjectiveReminder", "objectiveText": "/Canvas/Objective", "bubble": "/Canvas/Bubble",
           "bubbleText": "/Canvas/Bubble/Text", "showSeconds": 4, "closeWhenShown": ["/Canvas/Message"]}]},
        {"name": "Objective", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Walk to the classroom"}]},
        {"name": "Message", "components": [{"type": "RectTransform"}]},
        {"name": "Bubble", "active": false, "components": [{"type": "RectTransform"}], "children": [
          {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})"));
    Frames(1);
  }
  GoalArrow& Arrow() { return At("/Canvas/Guide").Require<GoalArrow>(); }
  StickHint& Hint() { return At("/Canvas/Guide").Require<StickHint>(); }
};

// The beacon counts as the current goal as soon as its zone is switched on, with no frame in
// between, and stops counting as soon as its own object is switched off.
TEST_F(Guidance, OnlyTheArmedGoalLeadsAndItsBeaconBreathesAndGoesWithTheZone) {
  Load(-20, 0);
  EXPECT_EQ(GoalBeacon::Current(E()), nullptr);
  At("/Zone").SetActive(true);
  auto& beacon = At("/Zone/Marker").Require<GoalBeacon>();
  EXPECT_EQ(GoalBeacon::Current(E()), &beacon);
  const float ball0 = At("/Zone/Marker/Ball").GetTransform().LocalPosition().y;
  Frames(42);  // half a breath of 1.4 s
  // The ring starts at scale 2 and is at its widest, 15 percent more, half way through the breath:
  // 42 frames at 60 a second are 0.7 s.
  EXPECT_NEAR(At("/Zone/Marker/Ring").GetTransform().LocalScale().x, 2 * 1.15f, 0.02f);
  EXPECT_NEAR(At("/Zone/Marker/Ring").Require<MeshRenderer>().GetMaterial()->color.a, 0.85f, 0.02f);
  EXPECT_GT(At("/Zone/Marker/Ball").GetTransform().LocalPosition().y, ball0);
  At("/Zone/Marker").SetActive(false);  // what the zone does when it fires
  EXPECT_EQ(GoalBeacon::Current(E()), nullptr);
}

// Engines side by side in one process (as tests make) each lead to their
// own goal, and an engine made where another was starts with none.
TEST_F(Guidance, EachEngineLeadsToItsOwnGoal) {
  Load(-20, 0);
  At("/Zone").SetActive(true);
  GoalBeacon& first = At("/Zone/Marker").Require<GoalBeacon>();
  // Only the ownership moves; the engine stays at its address, so the reference to its beacon
  // remains valid.
  std::unique_ptr<Engine> firstEngine = std::move(engine);
  SetUp();  // a second engine beside the first, with the same scene
  Load(20, 0);
  EXPECT_EQ(GoalBeacon::Current(E()), nullptr);
  At("/Zone").SetActive(true);  // armed after the first engine's
  GoalBeacon& second = At("/Zone/Marker").Require<GoalBeacon>();
  EXPECT_EQ(GoalBeacon::Current(E()), &second);
  // Arming the second goal later must not replace the first engine's goal.
  EXPECT_EQ(GoalBeacon::Current(*firstEngine), &first);
  At("/Zone/Marker").SetActive(false);
  EXPECT_EQ(GoalBeacon::Current(E()), nullptr);
  EXPECT_EQ(GoalBeacon::Current(*firstEngine), &first);

  // A new engine in the very place of the first, its goal still shown.
  Engine* place = firstEngine.release();
  // Copied before the destructor runs, since the engine's own options end with it.
  EngineOptions options = place->Options();
  place->~Engine();
  // Building at the same address is the point: anything still kept for that address from the
  // destroyed engine would show up as the new engine's goal.
  new (place) Engine(options);
  // Gives the rebuilt engine back to the pointer, which destroys it and frees its memory at the
  // end of the test.
  firstEngine.reset(place);
  EXPECT_EQ(GoalBeacon::Current(*firstEngine), nullptr);
}

TEST_F(Guidance, TheArrowShowsWhileTheGoalIsOffScreenAndPointsAtIt) {
  Load(-20, 0);  // far to the west: off the left edge
  At("/Zone").SetActive(true);
  Frames(1);
  ASSERT_TRUE(Arrow().Showing());
  const Vec3 at = At("/Canvas/Guide/Arrow").GetTransform().Position();
  EXPECT_NEAR(at.x, 70, 1);
  // The goal lies a little below the middle of the view, so the line to it has sunk about 20 px
  // from 360 by the time it reaches x 70.
  EXPECT_NEAR(at.y, 340, 10) << "on the line from the middle to the goal, clear of the stick";
  EXPECT_NEAR(At("/Canvas/Guide/Arrow").GetTransform().Rotation().EulerAngles().z, 180, 25);
  At("/Canvas/Panel").SetActive(true);
  Frames(1);
  EXPECT_FALSE(Arrow().Showing()) << "not over a panel";
  At("/Canvas/Panel").SetActive(false);
  // Doctor and camera move together to just south of the goal. The camera still looks 45 degrees
  // down, and the goal is then about 10 degrees above the centre of its view, well within the 55
  // degree field.
  At("/Doctor").GetTransform().SetPosition({-20, 0, -4});
  At("/Cam").GetTransform().SetPosition({-20, 7, -10});
  Frames(1);
  EXPECT_FALSE(Arrow().Showing()) << "the goal is in sight";
}

TEST_F(Guidance, TheArrowKeepsInsideTheSafeArea) {
  Load(0, 60);  // far ahead: off the top of the screen
  // A strip of 50 px at the top (the ads' own source, "banner", is the
  // banners' that show; none do here).
  E().GetSystem<UiSystem>()->SetSafeAreaInsets("notch", {0, 0, 0, 50});
  At("/Zone").SetActive(true);
  Frames(1);
  ASSERT_TRUE(Arrow().Showing());
  const Vec3 at = At("/Canvas/Guide/Arrow").GetTransform().Position();
  EXPECT_NEAR(at.x, 640, 1);
  // The margin of 70 shrinks with the HUD, which is 670 px high instead of 720: 70 * 670/720 is
  // about 65, so the arrow stands near y 605.
  EXPECT_NEAR(at.y, 670 - 70 * 670.0f / 720, 1) << "the margin in from the HUD's top, which is the strip's edge";
  EXPECT_NEAR(At("/Canvas/Guide/Arrow").GetTransform().Rotation().EulerAngles().z, 90, 1);
}

// The hint's delay in this scene is 3 s, or 180 frames. After 170 the hand must still be hidden,
// and after 190 it must show; the gap on both sides keeps the test from depending on the exact
// frame.
TEST_F(Guidance, TheStickHandShowsTheWayAfterTheDelayAndGoesWithAPush) {
  Load(0, 10);  // straight ahead: the stick's up
  At("/Zone").SetActive(true);
  Frames(170);
  EXPECT_FALSE(Hint().Showing());
  Frames(20);
  ASSERT_TRUE(Hint().Showing());
  // Filled in by PushDirection, which returns whether there is a direction to show; the values
  // mean something only after it succeeds.
  Vec2 dir;
  ASSERT_TRUE(Hint().PushDirection(dir));
  EXPECT_NEAR(dir.x, 0, 0.01f);
  EXPECT_NEAR(dir.y, 1, 0.01f);
  Frames(30);
  const Vec3 hand = At("/Canvas/Guide/Hand").GetTransform().Position();
  EXPECT_NEAR(hand.x, 640 - 470, 1) << "straight up from the stick's centre";
  // The stick's centre is at y 170, so the hand must have travelled more than 20 px upwards within
  // half a second.
  EXPECT_GT(hand.y, 360 - 190 + 20);
  E().GetInput().SetAxis("Vertical", 1);
  Frames(1);
  EXPECT_FALSE(Hint().Showing()) << "gone as soon as the child pushes";
}

// Show copies the objective's current text into the bubble, opens it and closes the message, all
// before the next frame.
TEST_F(Guidance, TheReminderShowsAndSpeaksTheObjectiveAgainThenGoes) {
  Load(0, 10);
  ObjectiveReminder& r = At("/Canvas/Remind").Require<ObjectiveReminder>();
  r.Show();
  EXPECT_TRUE(Shown("/Canvas/Bubble"));
  EXPECT_EQ(TextAt("/Canvas/Bubble/Text"), "Walk to the classroom");
  EXPECT_FALSE(Shown("/Canvas/Message")) << "the message it would cover goes";
  // With game time stopped, a countdown on scaled time would never end and the bubble would stay.
  E().GetTime().SetTimeScale(0);
  // 230 frames are about 3.8 s, just short of the 4 s; the 15 that follow bring it to about 4.1 s.
  Frames(230);
  EXPECT_TRUE(Shown("/Canvas/Bubble"));
  Frames(15);
  EXPECT_FALSE(Shown("/Canvas/Bubble")) << "gone after 4 s of real time, the game stopped or not";
}

}  // namespace
