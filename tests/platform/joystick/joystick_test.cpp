// The on-screen joystick: a drag that starts on it feeds the axes.
#include "platform/joystick/joystick.h"
#include "platform/ui/rect_transform.h"
#include "support/fixture.h"

namespace {

using engine::PointerEventType;

// SetUp loads a canvas with one stick and its knob. The tests send pointer events through Pointer
// and read the outcome from H and V, the same axes that the keys feed.
struct JoystickTest : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    // Centre (200, 150) on the screen, radius 100.
    ASSERT_TRUE(LoadSceneText(R"({"name": "J", "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Stick", "position": [-440, -210, 0],
        "components": [{"type": "RectTransform", "size": [200, 200]}, {"type": "Joystick"}],
        "children": [{"name": "Knob", "components": [{"type": "RectTransform", "size": [60, 60]}]}]}]}]})"));
    stick = Find("/Canvas/Stick")->GetComponent<engine::Joystick>();
    // A fatal failure in SetUp keeps googletest from running the test body, so the tests use stick
    // without a null check.
    ASSERT_NE(stick, nullptr);
  }
  // Queues one event and runs one frame, so the event has been handled before the caller reads an
  // axis or queues the next.
  void Pointer(PointerEventType t, float x, float y) {
    E().GetInput().QueuePointer({t, {x, y}});
    Frames(1);
  }
  float H() { return E().GetInput().GetAxis("Horizontal"); }
  float V() { return E().GetInput().GetAxis("Vertical"); }
  engine::Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DraggingFromTheStickSetsBothAxes) {
  // An axis is the offset from the centre divided by the radius of 100: y = 70 gives (70 - 150) /
  // 100 = -0.8, and x = 500 gives 3, cut to 1. The point (205, 152) is about 5.4 pixels out, 0.054
  // of the radius, and reads as zero with the finger still down.
  struct Step {
    PointerEventType type;
    float x, y, h, v;
  } steps[] = {
      {PointerEventType::Down, 200, 150, 0, 0},    {PointerEventType::Move, 250, 150, 0.5f, 0},
      {PointerEventType::Move, 200, 70, 0, -0.8f}, {PointerEventType::Move, 500, 150, 1, 0},  // beyond the rim: clamped
      {PointerEventType::Move, 205, 152, 0, 0},                                               // dead zone
      {PointerEventType::Up, 300, 150, 0, 0},
  };
  for (const Step& s : steps) {
    Pointer(s.type, s.x, s.y);
    EXPECT_NEAR(H(), s.h, 1e-4f) << s.x << ", " << s.y;
    EXPECT_NEAR(V(), s.v, 1e-4f) << s.x << ", " << s.y;
  }
  EXPECT_FALSE(stick->IsHeld());
}

TEST_F(JoystickTest, APressElsewhereLeavesTheAxesToTheKeys) {
  // The press lands 700 pixels right of the centre. Neither it nor the move after it may take hold
  // of the stick, and the idle stick must not overwrite the key's -1 with a zero.
  Pointer(PointerEventType::Down, 900, 500);
  Pointer(PointerEventType::Move, 950, 500);
  EXPECT_FALSE(stick->IsHeld());
  E().GetInput().QueueKey("left", true);
  Frames(1);
  EXPECT_EQ(H(), -1);
}

TEST_F(JoystickTest, HandleFollowsTheStickAndReturnsOnRelease) {
  stick->handle = Find("/Canvas/Stick/Knob")->GetComponent<engine::RectTransform>();
  Pointer(PointerEventType::Down, 200, 150);
  // The offset (60, 40) is about 72 pixels long, inside the radius, so the knob moves by exactly
  // that much.
  Pointer(PointerEventType::Move, 260, 190);
  EXPECT_NEAR(stick->handle->LocalPosition().x, 60, 1e-3f);
  EXPECT_NEAR(stick->handle->LocalPosition().y, 40, 1e-3f);
  // No Up event is queued and no frame runs before the checks below, so SetActive itself has to
  // recentre the knob and clear the axis.
  Find("/Canvas/Stick")->SetActive(false);  // hiding it lets go
  EXPECT_EQ(stick->handle->LocalPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(H(), 0);
}

// The stick is one more axis control: with a pedal on the same axis the one
// pressed last drives, and letting it go hands the axis back to the other.
TEST_F(JoystickTest, AStickAndAPedalOnOneAxisShareItLikeTwoPedals) {
  // The member stick was looked up in the scene from SetUp, so this test leaves it alone and reads
  // just the vertical axis.
  ASSERT_TRUE(LoadSceneText(R"({"name": "J", "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "Stick", "position": [-440, -210, 0],
      "components": [{"type": "RectTransform", "size": [200, 200]}, {"type": "Joystick"}]},
      {"name": "Go", "position": [0, -210, 0],
      "components": [{"type": "RectTransform", "size": [100, 100]}, {"type": "Pedal"}]}]}]})"));
  // Finger 1 holds the stick at (100 - 150) / 100 = -0.5 while finger 2 presses the pedal. When
  // finger 2 lifts, -0.5 must come back although finger 1 has sent nothing new.
  struct Step {
    PointerEventType type;
    int finger;
    float x, y, v;
  } steps[] = {
      {PointerEventType::Down, 1, 200, 150, 0}, {PointerEventType::Move, 1, 200, 100, -0.5f},
      {PointerEventType::Down, 2, 640, 150, 1}, {PointerEventType::Up, 2, 640, 150, -0.5f},
      {PointerEventType::Up, 1, 200, 100, 0},
  };
  for (const Step& s : steps) {
    E().GetInput().QueuePointer({s.type, {s.x, s.y}, s.finger});
    Frames(1);
    EXPECT_NEAR(V(), s.v, 1e-4f) << s.finger << " at " << s.x << ", " << s.y;
  }
}

}  // namespace
