// The driving controls: pedals and a steering wheel held by fingers of
// their own feed "Vertical" and "Horizontal"; letting go gives the axes
// back to 0 (or to the other pedal) and to the keys.
#include "platform/joystick/pedal.h"
#include "platform/joystick/steering_wheel.h"
#include "platform/ui/rect_transform.h"
#include "support/fixture.h"

namespace {

using engine::PointerEventType;

// Positions in the scene are offsets from the middle of a 1280 x 720 screen, so the wheel at
// (-440, -210) is at (640 - 440, 360 - 210) = (200, 150). The Floor button fills the screen
// beneath the controls, and its click switches on /Flags/Floor, which shows whether a touch got
// through to it.
struct DriveControlsTest : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    // Screen centres: wheel (200, 150), forward (1100, 150), reverse (950, 150).
    ASSERT_TRUE(LoadSceneText(R"({"name": "D", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Floor", "components": [{"type": "RectTransform", "size": [1280, 720]}, {"type": "Image"},
          {"type": "Button", "onClick": [{"target": "/Flags/Floor", "method": "SetActive", "arg": true}]}]},
        {"name": "Wheel", "position": [-440, -210, 0],
          "components": [{"type": "RectTransform", "size": [200, 200]}, {"type": "SteeringWheel", "wheel": "/Canvas/Wheel/Rim"}],
          "children": [{"name": "Rim", "components": [{"type": "RectTransform", "size": [180, 180]}]}]},
        {"name": "Go", "position": [460, -210, 0],
          "components": [{"type": "RectTransform", "size": [120, 160]}, {"type": "Pedal", "value": 1}]},
        {"name": "Back", "position": [310, -210, 0],
          "components": [{"type": "RectTransform", "size": [120, 160]}, {"type": "Pedal", "value": -1}]}]},
      {"name": "Flags", "children": [{"name": "Floor", "active": false}]}]})"));
    wheel = Find("/Canvas/Wheel")->GetComponent<engine::SteeringWheel>();
    go = Find("/Canvas/Go")->GetComponent<engine::Pedal>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(go, nullptr);
  }
  // Runs one frame per event, so each is handled before the next. The id tells the fingers apart,
  // since several may be down at once.
  void Finger(PointerEventType t, int id, float x, float y) {
    E().GetInput().QueuePointer({t, {x, y}, id});
    Frames(1);
  }
  float H() { return E().GetInput().GetAxis("Horizontal"); }
  float V() { return E().GetInput().GetAxis("Vertical"); }
  engine::SteeringWheel* wheel = nullptr;
  engine::Pedal* go = nullptr;
  // Counted by listeners that capture the fixture, which is why they are members.
  int presses = 0, releases = 0;
};

TEST_F(DriveControlsTest, TheWheelSteersBySlidingSideways) {
  // Steering is the sideways offset over a radius of 100: 250 gives 0.5 and 150 gives -0.5. At 0
  // the offset would be -2, clamped to -1, and 205 gives 0.05, too small to count.
  struct Step {
    PointerEventType type;
    float x, y, h;
  } steps[] = {
      {PointerEventType::Down, 200, 150, 0},    {PointerEventType::Move, 250, 190, 0.5f},
      {PointerEventType::Move, 150, 60, -0.5f},  // up and down do not matter
      {PointerEventType::Move, 0, 150, -1},      // beyond the rim: full lock
      {PointerEventType::Move, 205, 150, 0},     // dead zone
      {PointerEventType::Up, 260, 150, 0},
  };
  for (const Step& s : steps) {
    Finger(s.type, 1, s.x, s.y);
    EXPECT_NEAR(H(), s.h, 1e-4f) << s.x << ", " << s.y;
  }
  EXPECT_FALSE(wheel->IsHeld());
  EXPECT_EQ(V(), 0);
}

TEST_F(DriveControlsTest, ThePictureTurnsWithTheWheelAndSpringsBack) {
  Finger(PointerEventType::Down, 1, 200, 150);
  // 100 to the right is full lock, which turns the picture by -90 degrees; the angle reads back as
  // 270.
  Finger(PointerEventType::Move, 1, 300, 150);
  EXPECT_NEAR(wheel->wheel->LocalEulerAngles().z, 270, 1e-2f);  // 90 degrees clockwise
  Finger(PointerEventType::Up, 1, 300, 150);
  EXPECT_NEAR(wheel->wheel->LocalEulerAngles().z, 0, 1e-2f);
}

// Each control follows the id of the finger that pressed it, so lifting one finger leaves the
// other control's axis alone.
TEST_F(DriveControlsTest, TwoThumbsSteerAndDriveAtOnce) {
  Finger(PointerEventType::Down, 1, 200, 150);
  Finger(PointerEventType::Move, 1, 150, 150);
  Finger(PointerEventType::Down, 2, 1100, 150);
  EXPECT_NEAR(H(), -0.5f, 1e-4f);
  EXPECT_EQ(V(), 1);
  Finger(PointerEventType::Move, 2, 1500, 700);  // the pedal's finger slides off: still pressed
  EXPECT_EQ(V(), 1);
  Finger(PointerEventType::Up, 1, 150, 150);
  EXPECT_EQ(H(), 0);
  EXPECT_EQ(V(), 1);
  Finger(PointerEventType::Up, 2, 1500, 700);
  EXPECT_EQ(V(), 0);
  // The flag would be on if either finger's press and release had counted as a click on the Floor
  // button.
  EXPECT_FALSE(Find("/Flags/Floor")->ActiveSelf());  // no finger reached the UI under the controls
}

TEST_F(DriveControlsTest, ThePedalPressedLastDrivesAndHandsBack) {
  Finger(PointerEventType::Down, 1, 1100, 150);
  Finger(PointerEventType::Down, 2, 950, 150);
  EXPECT_EQ(V(), -1);
  // The forward pedal is still held under finger 1. A few idle frames make sure it does not take
  // the axis back while the later pedal is down.
  Frames(3);
  EXPECT_EQ(V(), -1);
  Finger(PointerEventType::Up, 2, 950, 150);
  EXPECT_EQ(V(), 1);
  Finger(PointerEventType::Up, 1, 1100, 150);
  EXPECT_EQ(V(), 0);
}

// The pedal wins while held, whatever the keys do; after release a new key press sets the axis
// again.
TEST_F(DriveControlsTest, AHeldPedalOutlastsTheKeysAndTheKeysDriveWithoutIt) {
  Finger(PointerEventType::Down, 1, 1100, 150);
  E().GetInput().QueueKey("down", true);
  Frames(1);
  EXPECT_EQ(V(), 1);
  Finger(PointerEventType::Up, 1, 1100, 150);
  // Both key changes are queued for the same frame, so the axis must settle on the key that is
  // still down.
  E().GetInput().QueueKey("down", false);
  E().GetInput().QueueKey("up", true);
  Frames(1);
  EXPECT_EQ(V(), 1);
  E().GetInput().QueueKey("up", false);
  // The wheel has not been touched here, so it must leave "Horizontal" to the keys.
  E().GetInput().QueueKey("right", true);
  Frames(1);
  EXPECT_EQ(H(), 1);
}

TEST_F(DriveControlsTest, AHeldPedalShrinksUnderTheThumbAndComesBack) {
  // A copy taken before the first press, to compare with exactly later on.
  const engine::Vec3 rest = go->GetTransform().LocalScale();
  Finger(PointerEventType::Down, 1, 1100, 150);
  EXPECT_NEAR(go->GetTransform().LocalScale().x, rest.x * 0.92f, 1e-5f);
  // If the second press shrank the pedal again, the scale would be 0.92 * 0.92, about 0.85 of
  // rest. The pedal belongs to finger 1, so lifting that one restores it even while finger 2 is
  // down.
  Finger(PointerEventType::Down, 2, 1100, 150);  // a second finger changes nothing
  EXPECT_NEAR(go->GetTransform().LocalScale().x, rest.x * 0.92f, 1e-5f);
  Finger(PointerEventType::Up, 1, 1100, 150);
  EXPECT_EQ(go->GetTransform().LocalScale(), rest);
  Finger(PointerEventType::Up, 2, 1100, 150);
  // Pressed again so that the pedal is small when it is hidden; the size must be back at once,
  // with no frame in between.
  Finger(PointerEventType::Down, 1, 1100, 150);
  Find("/Canvas/Go")->SetActive(false);
  EXPECT_EQ(go->GetTransform().LocalScale(), rest);
}

TEST_F(DriveControlsTest, HidingTheControlsLetsGo) {
  Finger(PointerEventType::Down, 1, 1100, 150);
  // 80 to the right of the wheel's centre, which steers 0.8.
  Finger(PointerEventType::Down, 2, 280, 150);
  EXPECT_EQ(V(), 1);
  EXPECT_NEAR(H(), 0.8f, 1e-4f);
  // Hiding a parent must reach both controls. No frame runs before the checks, so the axes have to
  // be cleared during the deactivation itself.
  Find("/Canvas")->SetActive(false);
  EXPECT_EQ(V(), 0);
  EXPECT_EQ(H(), 0);
  EXPECT_FALSE(go->IsHeld());
}

}  // namespace

namespace {

// One hold is one press and at most one release: moving the finger or adding a second one fires
// nothing. In the end there are two presses but one release, because the second hold ends by
// hiding the pedal, which clears the axis without calling onRelease.
TEST_F(DriveControlsTest, PressAndReleaseEventsComeOncePerHold) {
  go->onPress.AddListener([this] { presses++; });
  go->onRelease.AddListener([this] { releases++; });
  Finger(PointerEventType::Down, 1, 1100, 150);
  Finger(PointerEventType::Move, 1, 1110, 160);
  Finger(PointerEventType::Down, 2, 1100, 150);  // a second finger on a held pedal is the UI's
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 0);
  Finger(PointerEventType::Up, 2, 1100, 150);
  EXPECT_EQ(releases, 0);
  Finger(PointerEventType::Up, 1, 1110, 160);
  EXPECT_EQ(releases, 1);
  Finger(PointerEventType::Down, 1, 1100, 150);
  Find("/Canvas/Go")->SetActive(false);  // hidden: let go without the event
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(V(), 0);
}

}  // namespace
