// The robot's button animations and the speed sliders.
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/fixture.h"
#include "vehicle/animation_handler.h"
#include "vehicle/commute_robot_controller.h"

using namespace engine;

namespace {

// The car carries the kinematic body and the controller, while its child Body carries the clips
// and the handler. The handler is wired to two sliders, starting at 30 and 20, and to the two
// labels that show them.
struct Buttons : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(
        LoadSceneText(R"({"name": "Street", "assets": ["../tests/vehicle/vehicle_test.assets.json"], "objects": [
      {"name": "MoveS", "components": [{"type": "RectTransform"}, {"type": "Slider", "maxValue": 200, "value": 30}]},
      {"name": "TurnS", "components": [{"type": "RectTransform"}, {"type": "Slider", "maxValue": 200, "value": 20}]},
      {"name": "MoveT", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "TurnT", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "Car", "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false},
          {"type": "CommuteRobotController"}],
        "children": [{"name": "Body", "components": [
          {"type": "Animation", "clips": ["Speed", "Brake", "Left", "Right", "Left Arm Out Glup", "Right Arm Out Glup"]},
          {"type": "AnimationHandler", "movementSlider": "/MoveS", "turnSlider": "/TurnS",
           "movementText": "/MoveT", "turnText": "/TurnT"}]}]}]})"));
    // One frame lets Start run, which is when the handler reads its speeds from the sliders.
    Frames(1);
  }
  AnimationHandler& H() { return Find("/Car/Body")->Require<AnimationHandler>(); }
  CommuteRobotController& C() { return Find("/Car")->Require<CommuteRobotController>(); }
  Animation& Anim() { return Find("/Car/Body")->Require<Animation>(); }
};

TEST_F(Buttons, EnablingZeroesTheSpeedsAndStartReadsTheSliders) {
  // The handler already holds 30 and 20 while the controller is still at 0. The speeds reach the
  // controller only when a driving button is pressed, as the next test shows.
  EXPECT_EQ(C().m_Speed, 0);
  EXPECT_EQ(C().m_TurnSpeed, 0);
  EXPECT_EQ(H().moveSpeed, 30);
  EXPECT_EQ(H().turnSpeed, 20);
  // No frame is stepped between setting the sliders and checking, so the change has to reach the
  // handler and the labels within SetValue itself. The labels carry no trailing zeros: 42.5 gives
  // "42.5" and 7 gives "7".
  Find("/MoveS")->Require<Slider>().SetValue(42.5f);
  Find("/TurnS")->Require<Slider>().SetValue(7);
  EXPECT_EQ(H().moveSpeed, 42.5f);
  EXPECT_EQ(Find("/MoveT")->Require<Text>().text, "42.5");
  EXPECT_EQ(Find("/TurnT")->Require<Text>().text, "7");
}

TEST_F(Buttons, DrivingButtonsWakeTheBodyPassTheSpeedsAndPlayTheirClip) {
  struct Case {
    void (AnimationHandler::*button)();
    std::string clip;
    bool drives;
  };
  const Case cases[] = {{&AnimationHandler::Forward, "Speed", true},
                        {&AnimationHandler::Brake, "Brake", true},
                        {&AnimationHandler::Left, "Left", true},
                        {&AnimationHandler::Right, "Right", true},
                        {&AnimationHandler::LeftArm, "Left Arm Out Glup", false},
                        {&AnimationHandler::RightArm, "Right Arm Out Glup", false}};
  for (const Case& c : cases) {
    // Puts the body and speed back for each case. Without this, the arm cases would find the body
    // awake and the speed at 30 from the driving button before them.
    Find("/Car")->Require<Rigidbody>().SetKinematic(true);
    C().m_Speed = 0;
    (H().*c.button)();
    EXPECT_TRUE(Anim().IsPlaying(c.clip)) << c.clip;
    // Only the driving buttons may end the kinematic state. The arm buttons play their clip and
    // leave both the body and the speed alone.
    EXPECT_EQ(!Find("/Car")->Require<Rigidbody>().isKinematic, c.drives) << c.clip;
    EXPECT_EQ(C().m_Speed, c.drives ? 30 : 0) << c.clip;
    if (c.drives) {
      EXPECT_EQ(C().m_TurnSpeed, 20) << c.clip;
    }
  }
}

}  // namespace
