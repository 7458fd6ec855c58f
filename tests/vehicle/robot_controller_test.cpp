// The robot vehicle's control law, its button animations and its wheels.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/fixture.h"
#include "vehicle/commute_robot_controller.h"
#include "vehicle/wheel_behaviour.h"

using namespace engine;

namespace {

constexpr float kDt = 0.02f;  // the physics step

// Each test loads a scene with one vehicle at /Car. C() and Rb() look it up by path on every call,
// so they stay right after a test reloads its scene or replaces the engine.
struct Robot : testing_support::EngineTest {
  // A vehicle floating free (no gravity, no ground) unless `extra` adds some.
  void Load(const std::string& controller, const std::string& body = R"("useGravity": false, "angularDrag": 0)",
            const std::string& extra = "", const std::string& collider = "") {
    // `controller` and `body` are bare lists of JSON fields, because the braces around them are
    // written here. `collider` and `extra` are whole objects, and their comma is added only when
    // they are not empty, since JSON allows no trailing comma. ASSERT_TRUE returns from the
    // function it stands in, so Load has to return void.
    ASSERT_TRUE(LoadSceneText(R"({"name": "Street", "objects": [
      {"name": "Car", "components": [{"type": "Rigidbody", )" +
                              body + R"(},
        {"type": "CommuteRobotController", )" +
                              controller + "}" + (collider.empty() ? "" : ", " + collider) + "]}" +
                              (extra.empty() ? "" : ", " + extra) + "]}"));
    Frames(1, kDt);
  }
  CommuteRobotController& C() { return Find("/Car")->Require<CommuteRobotController>(); }
  Rigidbody& Rb() { return Find("/Car")->Require<Rigidbody>(); }
  // Both axes are written together, so a 0 releases the one a test does not use. The values hold
  // until the next call, however many steps run in between.
  void Axes(float h, float v) {
    E().GetInput().SetAxis("Horizontal", h);
    E().GetInput().SetAxis("Vertical", v);
  }
  void Step() { E().Step(kDt); }
};

// With lerpTime 2, a step keeps 1 - 2 x 0.02 = 0.96 of the throttle. Full pedal gives 0.96 after
// the first step, and the 20 released steps leave 0.96 to the power 21, about 0.424, which is why
// the bound below is 0.4.
TEST_F(Robot, ReleasingThePedalLetsTheVehicleCoastDownStepByStep) {
  Load(R"("speed": 100, "rotationSpeed": 50, "lerpTime": 2, "downForce": 0)");
  const float keep = 1 - 2 * kDt;
  Axes(0, 1);
  Step();
  EXPECT_FLOAT_EQ(C().moveVertical, keep);
  Axes(0, 0);
  float expected = keep;
  for (int i = 1; i <= 20; ++i) {
    Step();
    expected *= keep;
    ASSERT_NEAR(C().moveVertical, expected, 1e-5f) << "step " << i;
    EXPECT_FLOAT_EQ(C().vInput, C().moveVertical);
  }
  EXPECT_GT(C().moveVertical, 0.4f) << "still rolling, not stopped at once";
  float z0 = Find("/Car")->GetTransform().Position().z;
  Step();
  // One kDt turns speed x throttle into a velocity and the other turns that velocity into a
  // distance: 0.407 x 100 x 0.02 x 0.02 is about 0.016.
  EXPECT_NEAR(Find("/Car")->GetTransform().Position().z - z0, expected * keep * 100 * kDt * kDt, 1e-5f)
      << "the body moves forward at speed x throttle x step length";
}

// The halving applies to the value read and again to the smoothed value. With keep 0.98, axis -1
// becomes -0.5, then -0.5 x 0.98 / 2 = -0.245. A second held step gives -0.245 again, as the axis
// replaces the old value. The first released step gives -0.245 x 0.98 / 2, about -0.120.
TEST_F(Robot, ReverseIsHalvedWhenReadAndHalvedAgainInEveryStep) {
  Load(R"("speed": 100, "rotationSpeed": 50, "lerpTime": 1, "downForce": 0)");
  const float keep = 1 - kDt;
  struct Case {
    float axis;
    float expected;
  };
  // Holding full reverse reads -0.5 and smooths it to a quarter; once the
  // pedal is released every step halves what is left.
  const Case cases[] = {
      {-1, -0.25f * keep},
      {-1, -0.25f * keep},
      {0, -0.125f * keep * keep},
      {0, -0.0625f * keep * keep * keep},
      {0, -0.03125f * keep * keep * keep * keep},
      {1, keep},  // forward is taken as is
  };
  int i = 0;
  for (const Case& c : cases) {
    Axes(0, c.axis);
    Step();
    EXPECT_NEAR(C().moveVertical, c.expected, 1e-6f) << "step " << i++;
  }
}

// A lerpTime of 0 removes the smoothing loss, so only the two halvings remain: forward gives 100 x
// 1 x 0.02 = 2, reverse 100 x -0.25 x 0.02 = -0.5.
TEST_F(Robot, FullReverseGivesAQuarterOfFullForward) {
  Load(R"("speed": 100, "lerpTime": 0, "downForce": 0)");
  Axes(0, 1);
  Step();
  float forward = Rb().velocity.z;
  Axes(0, -1);
  Step();
  EXPECT_FLOAT_EQ(Rb().velocity.z, -forward / 4);
}

TEST_F(Robot, TheThrottleRuleStoresForwardAsIsReverseHalvedAndIgnoresZero) {
  Load(R"("speed": 0)");
  struct Case {
    float before, written, after;
  };
  // Ignoring zero is what lets a released pedal coast instead of stopping the vehicle. The last
  // row shows that a stored reverse value is not halved again by writing zero.
  const Case cases[] = {{0.3f, 0.8f, 0.8f}, {0.3f, -0.8f, -0.4f}, {0.3f, 0, 0.3f}, {-0.2f, 0, -0.2f}};
  for (const Case& c : cases) {
    C().moveVertical = c.before;
    C().SetVertical(c.written);
    EXPECT_FLOAT_EQ(C().GetVertical(), c.after) << c.before << " <- " << c.written;
  }
}

TEST_F(Robot, NoSteeringZeroesTheTurningEvenAfterABump) {
  Load(R"("speed": 100, "rotationSpeed": 50, "lerpTime": 1, "downForce": 0)");
  struct Case {
    float steer;
    float expectedYawRate;
  };
  // Steering 1 is smoothed to 0.98 and gives 0.98 x 5 x 0.02 = 0.098. Steering -0.5 gives -0.049,
  // so a negative steer is not halved as a negative throttle is.
  const Case cases[] = {{0, 0}, {1, 1 * (1 - kDt) * 5 * kDt}, {-0.5f, -0.5f * (1 - kDt) * 5 * kDt}};
  for (const Case& c : cases) {
    // Set again for every case, so each step has to overwrite all three components itself.
    Rb().angularVelocity = {0.3f, 2, -1};  // as a collision would leave it
    Quat before = Find("/Car")->GetTransform().Rotation();
    Axes(c.steer, 0);
    Step();
    EXPECT_FLOAT_EQ(Rb().angularVelocity.x, 0) << c.steer;
    EXPECT_FLOAT_EQ(Rb().angularVelocity.z, 0) << c.steer;
    EXPECT_NEAR(Rb().angularVelocity.y, c.expectedYawRate, 1e-6f) << c.steer;
    EXPECT_FLOAT_EQ(C().hInput, C().moveHorizontal);
    if (c.steer == 0) {
      Quat after = Find("/Car")->GetTransform().Rotation();
      // A quaternion and its negative are the same rotation, hence the absolute value. Had the
      // bump acted for even one step, the turn of about 0.045 rad would lower this product by
      // about 0.00025, far beyond the tolerance.
      EXPECT_NEAR(std::fabs(before.x * after.x + before.y * after.y + before.z * after.z + before.w * after.w), 1,
                  1e-6f)
          << "no turn at all";
    }
  }
}

// A slope falling away along the vehicle's forward axis; the vehicle is a
// ball resting on it and driven straight ahead.
TEST_F(Robot, TheDownImpulseKeepsTheVehicleOnADescendingRamp) {
  struct Case {
    float downForce;
    bool staysOn;
  };
  for (Case c : {Case{50, true}, Case{0, false}}) {
    Load(R"("speed": 100, "rotationSpeed": 0, "lerpTime": 0, "downForce": )" + std::to_string(c.downForce),
         R"("mass": 1, "angularDrag": 0)",
         R"({"name": "Ramp", "rotation": [30, 0, 0], "components": [{"type": "BoxCollider", "size": [6, 1, 40]}]})",
         R"({"type": "SphereCollider", "radius": 0.5})");
    Transform& ramp = Find("/Ramp")->GetTransform();
    Vec3 n = ramp.Up();
    ASSERT_GT(n.z, 0) << "the surface falls away along +z";
    // The box is 1 thick, so half a unit along its normal from the centre is a point on the upper
    // face.
    Vec3 top = ramp.Position() + n * 0.5f;
    // Signed distance from the ball's centre to the surface plane, less its radius of 0.5: zero
    // when touching, positive in the air, negative when sunk in.
    auto gap = [&] {
      Vec3 p = Find("/Car")->GetTransform().Position() - top;
      return p.x * n.x + p.y * n.y + p.z * n.z - 0.5f;
    };
    // Resting on the surface 8 m up the slope from the ramp's middle.
    Find("/Car")->GetTransform().SetPosition(top + n * 0.5f + Vec3{0, 0, -8});
    // Moving 8 back along world z leaves the ball inside the slope, with a gap of -8 x sin 30 =
    // -4. Taking away n * gap() lifts it 4 along the normal until it just touches.
    Find("/Car")->GetTransform().SetPosition(Find("/Car")->GetTransform().Position() - n * gap());
    const float startY = Find("/Car")->GetTransform().Position().y;
    // Load has already stepped the body once, so any speed it picked up there is cleared before
    // the measured run.
    Rb().velocity = {};
    Axes(0, 1);
    float worst = 0;
    for (int i = 0; i < 100; ++i) {
      Step();
      worst = std::max(worst, gap());
    }
    // A vehicle that never moved would also keep its gap at zero, so the drop is checked too. At
    // 100 x 0.02 = 2 m/s, the 100 steps cover about 4 m, and a 30 degree slope falls about 2.3 m
    // over that.
    if (c.staysOn) {
      EXPECT_LT(Find("/Car")->GetTransform().Position().y, startY - 2) << "it drove down the slope";
    }
    if (c.staysOn) {
      EXPECT_LT(worst, 0.05f) << "downForce " << c.downForce;
    } else {
      EXPECT_GT(worst, 0.5f) << "without the impulse it leaves the ramp";
    }
    // Each case runs on its own engine. The old one is destroyed before SetUp makes the next, so
    // references into its scene must not be used past this point.
    engine.reset();
    SetUp();
  }
}

TEST_F(Robot, ASliderSetsTheSpeedAndItsLabel) {
  Load(R"("speed": 1, "rotationSpeed": 1, "speedT": "/Label", "rotationT": "/Label2")", R"("useGravity": false)",
       R"({"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
          {"name": "Label2", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
          {"name": "S", "components": [{"type": "RectTransform"}, {"type": "Slider", "maxValue": 200}]})");
  Slider& s = Find("/S")->Require<Slider>();
  s.SetValue(12.5f);
  C().SetMoveSpeed(&s);
  C().SetRotationSpeed(&s);
  EXPECT_EQ(C().speed, 12.5f);
  EXPECT_EQ(C().rotationSpeed, 12.5f);
  EXPECT_EQ(Find("/Label")->Require<Text>().text, "12.5");
  EXPECT_EQ(Find("/Label2")->Require<Text>().text, "12.5");
}

struct Wheels : testing_support::EngineTest {};

// The trails follow the size of the input, with 0.99 itself counting as full: 0.989 switches them
// off and -1 switches them on again.
TEST_F(Wheels, TrailsSwitchOnlyAtTheCrossingsOfFullInput) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "W", "objects": [
    {"name": "Wheel"}, {"name": "T1", "active": false}, {"name": "T2", "active": false},
    {"name": "Axle", "components": [{"type": "WheelBehaviour", "Wheel": "/Wheel", "rotationSpeed": 10,
      "WheelTrails": ["/T1", "/T2"]}]}]})"));
  Frames(1);
  WheelBehaviour& w = Find("/Axle")->Require<WheelBehaviour>();
  struct Case {
    float input;
    bool on;
  };
  const Case cases[] = {{0.5f, false}, {0.99f, true}, {1, true}, {0.989f, false}, {0.2f, false}, {-1, true}};
  for (const Case& c : cases) {
    w.RotateWheels(c.input);
    EXPECT_EQ(w.trailEnabled, c.on) << c.input;
    EXPECT_EQ(Find("/T1")->ActiveSelf(), c.on) << c.input;
    EXPECT_EQ(Find("/T2")->ActiveSelf(), c.on) << c.input;
  }
  // Each call adds rotationSpeed x input degrees, whatever the frame time. The inputs sum to
  // 2.679, so the wheel stands at 26.79 degrees, the negative input having turned it back.
  EXPECT_NEAR(Find("/Wheel")->GetTransform().LocalEulerAngles().x, 10 * (0.5f + 0.99f + 1 + 0.989f + 0.2f - 1), 1e-3f);
}

// The wheel rolls with its object: distance along its forward over the radius.
TEST_F(Wheels, RollWithTheDistanceTravelled) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "W", "objects": [{"name": "Wheel"},
    {"name": "Axle", "components": [{"type": "WheelBehaviour", "Wheel": "/Wheel", "wheelRadius": 0.5}]}]})"));
  Frames(1);
  Transform& axle = Find("/Axle")->GetTransform();
  struct Case {
    Vec3 move;
    float degrees;  // the wheel's angle afterwards
  };
  // The angles are running totals, so the order of the rows matters: 11.459, then 5.730 more for
  // 0.05 / 0.5 = 0.1 rad, and at the end 11.459 taken off again.
  const Case cases[] = {
      {{0, 0, 0}, 0},            // standing: no spin
      {{0, 0, 0.1f}, 11.459f},   // forward 0.1 over 0.5: 0.2 rad
      {{0, 0, 0.05f}, 17.189f},  // on at half the speed
      {{0.4f, 0, 0}, 17.189f},   // sideways: no roll
      {{0, 0, -0.1f}, 5.730f},   // reversing turns it back
  };
  for (const Case& c : cases) {
    // The object is moved by hand and one frame is run, so the roll comes from the change of
    // position and not from any input.
    axle.SetPosition(axle.Position() + c.move);
    Frames(1);
    EXPECT_NEAR(Find("/Wheel")->GetTransform().LocalEulerAngles().x, c.degrees, 1e-2f) << c.move.x << "," << c.move.z;
  }
}

}  // namespace
