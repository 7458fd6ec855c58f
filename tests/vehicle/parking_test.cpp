// The parking spot's four triggers, the completion step on the gameplay
// HUD, the guidance arrow and the pickups along the way.
#include <gtest/gtest.h>

#include <cmath>

#include "levels/levels_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/transform.h"
#include "platform/ui/slider.h"
#include "vehicle/invoke_next_event_test.h"
#include "vehicle/look_at_parking_arrow.h"
#include "vehicle/parking_manager.h"

using namespace engine;
using namespace levels_test;

namespace {

// Kinematic and without gravity, so the body stays wherever a test puts it. `more` holds further
// components as JSON, without a leading comma.
std::string Body(const std::string& name, float x, float y, const std::string& more = "") {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(, 0], "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false},
           {"type": "BoxCollider", "size": [1, 1, 1]})" +
         (more.empty() ? "" : ", " + more) + "]}";
}

// Trigger i sits 10 * i along x from its parent, so with boxes 2 wide a body 1 wide touches one
// trigger at a time. The compared name "Robot" has to accept Robot1 to Robot4 and turn away Cat,
// so it is not matched as a whole name.
std::string Trigger(int i) {
  return R"({"name": "T)" + std::to_string(i) + R"(", "position": [)" + std::to_string(10 * i) +
         R"(, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
           {"type": "ParkingTrigger", "nameToCompare": "Robot"}]})";
}

struct Parking : Gameplay {
  // The spot's four triggers sit at x = 110 .. 140 (the spot is at x = 100);
  // four pieces of the vehicle wait high above, and a cat beside them.
  void Load(const std::string& spot, const std::string& extra = "") {
    // `spot` is spliced into the ParkingManager component as extra fields, and `extra` is added as
    // more top-level objects. Both are given without a leading comma, which is added here only
    // when they are not empty.
    LoadGameplay(R"("enableObjective": false, "controllerButtons": "/Controls", "incinerationButton": "/Incin",
                    "compressionButton": "/Compress", "wareHouseDoor": "/Door")",
                 "",
                 R"({"name": "Controls"}, {"name": "Incin", "active": false}, {"name": "Compress", "active": false},
                    {"name": "Door", "components": [{"type": "BoxCollider", "enabled": false, "isTrigger": true}],
                     "children": [{"name": "Open", "active": false}]},
                    {"name": "ParkSlider", "active": false},
                    {"name": "Spot", "position": [100, 0, 0], "components": [{"type": "ParkingManager",
                      "parkingSlider": "/ParkSlider", "eventToInvokeAfterParking": )" +
                     Says("parked") + (spot.empty() ? "" : ", " + spot) + R"(}], "children": [)" + Trigger(1) + ", " +
                     Trigger(2) + ", " + Trigger(3) + ", " + Trigger(4) + "]}, " + Body("Robot1", 0, 50) + ", " +
                     Body("Robot2", 0, 60) + ", " + Body("Robot3", 0, 70) + ", " + Body("Robot4", 0, 80) + ", " +
                     Body("Cat", 0, 90) + (extra.empty() ? "" : ", " + extra));
    // Throws away anything said while loading, so that later checks see only what the test caused.
    Take();
  }
  // Moves a piece into trigger i (0: far away) and runs one physics step.
  void Into(const std::string& piece, int trigger) {
    // Trigger 2, for example, gives x = 120, the world position of T2. Trigger 0 gives a height of
    // 200, clear of the pieces waiting at 50 to 90.
    At("/" + piece).GetTransform().SetPosition(trigger ? Vec3{100.0f + 10 * trigger, 0, 0} : Vec3{0, 200, 0});
    E().Step(0.02f);
  }
  // The count is a static member, so it belongs to the program and not to one spot.
  int Count() { return ParkingManager::parkingTriggerCount; }
  bool TriggersOn() {
    int on = 0;
    for (int i = 1; i <= 4; ++i) on += At("/Spot/T" + std::to_string(i)).Require<BoxCollider>().Enabled();
    // True only when all four colliders are enabled; false means that at least one is off.
    return on == 4;
  }
};

TEST_F(Parking, ThreeTriggersDoNotParkTheFourthDoes) {
  Load(R"("waitBeforeEvent": 0.5)");
  for (int i = 1; i <= 3; ++i) Into("Robot" + std::to_string(i), i);
  EXPECT_EQ(Count(), 3);
  EXPECT_FALSE(Shown("/ParkSlider"));
  // A full second is twice the configured wait of 0.5, so a completion wrongly started by the
  // third trigger would have hidden the controls by now.
  E().Advance(1, 0.02f);
  EXPECT_TRUE(Shown("/Controls"));
  EXPECT_TRUE(TriggersOn());
  Into("Robot4", 4);
  EXPECT_TRUE(Shown("/ParkSlider"));
  EXPECT_FALSE(TriggersOn()) << "the spot stops counting";
  // The wait is bracketed: after 0.4 seconds the controls must still show, and after 0.2 more, 0.6
  // in all, they must be gone.
  E().Advance(0.4, 0.02f);
  EXPECT_TRUE(Shown("/Controls")) << "waits waitBeforeEvent";
  E().Advance(0.2, 0.02f);
  EXPECT_FALSE(Shown("/Controls"));
  EXPECT_EQ(LogCount("4"), 1u);
  EXPECT_EQ(Errors(), 0u) << LastError();
}

TEST_F(Parking, TheCompletionStepDoesWhatItsSwitchesSay) {
  struct Case {
    std::string flags;
    bool incin, compress, said, controlsHidden, doorOpen;
  };
  // With no switches given, parking only hides the controls. The second case turns that off and
  // the event on; the third adds the two buttons and the door to the default.
  const Case cases[] = {
      {"", false, false, false, true, false},
      {R"("canDisableControls": false, "canInvokeEvents": true)", false, false, true, false, false},
      {R"("canEnableIncineration": true, "canEnableCompression": true, "canEnableWareHouse": true)", true, true, false,
       true, true},
  };
  for (const Case& c : cases) {
    Load(R"("waitBeforeEvent": 0)" + (c.flags.empty() ? "" : ", " + c.flags));
    for (int i = 1; i <= 4; ++i) Into("Robot" + std::to_string(i), i);
    // The door is checked before any further frame is stepped, so it must open within the fourth
    // contact itself. The buttons, the event and the controls follow in the timed completion,
    // which the two frames below let run.
    EXPECT_EQ(At("/Door").Require<BoxCollider>().Enabled(), c.doorOpen) << c.flags;
    EXPECT_EQ(Shown("/Door/Open"), c.doorOpen) << c.flags;
    Frames(2);
    EXPECT_EQ(Shown("/Incin"), c.incin) << c.flags;
    EXPECT_EQ(Shown("/Compress"), c.compress) << c.flags;
    EXPECT_EQ(Take() == Lines{"log.Say parked"}, c.said) << c.flags;
    EXPECT_EQ(!Shown("/Controls"), c.controlsHidden) << c.flags;
    EXPECT_EQ(Errors(), 0u) << LastError();
  }
}

TEST_F(Parking, InOutInKeepsOneSoThreeMoreEntriesPark) {
  Load(R"("waitBeforeEvent": 0)");
  struct Step {
    std::string piece;
    int trigger;
    int count;
  };
  // Leaving a trigger does not take back its entry here: Robot1 goes in (1), out (still 1) and in
  // again (2), then Robot2 makes 3 and Robot3 makes 4. The spot parks with three pieces and T4
  // never entered.
  const Step steps[] = {{"Robot1", 1, 1}, {"Robot1", 0, 1}, {"Robot1", 1, 2}, {"Robot2", 2, 3}, {"Robot3", 3, 4}};
  for (const Step& s : steps) {
    Into(s.piece, s.trigger);
    EXPECT_EQ(Count(), s.count) << s.piece << " -> " << s.trigger;
  }
  EXPECT_TRUE(Shown("/ParkSlider"));
  EXPECT_FALSE(TriggersOn());
}

TEST_F(Parking, ANonVehicleColliderChangesNothingButHidesTheSliderAndCancelsTheWait) {
  Load(R"("waitBeforeEvent": 1)");
  Into("Robot1", 1);
  Into("Robot2", 2);
  // The slider and the pending call are set up by hand, with only two triggers counted, so that
  // the cat's effect on both can be seen.
  At("/ParkSlider").SetActive(true);
  At("/Spot").Require<ParkingManager>().Invoke("InvokeParkingCompleteEvent", 0.5f);
  Into("Cat", 3);
  EXPECT_EQ(Count(), 2);
  EXPECT_FALSE(Shown("/ParkSlider"));
  // One line comes from Robot2 raising the count to 2, the other from the cat entering with the
  // count unchanged.
  EXPECT_EQ(LogCount("2"), 2u) << "the count is logged for every entering collider";
  // Runs past the 0.5 seconds after which the call would have hidden the controls.
  E().Advance(1, 0.02f);
  EXPECT_TRUE(Shown("/Controls")) << "the pending completion was cancelled";
}

TEST_F(Parking, NoWaitRunsTheCompletionAsTheNextTimedCallNotInTheContact) {
  Load(R"("waitBeforeEvent": 0, "canInvokeEvents": true)");
  for (int i = 1; i <= 3; ++i) Into("Robot" + std::to_string(i), i);
  Into("Robot4", 4);
  // Into has already run the physics step that made the contact, so even a zero wait must not
  // complete within that step. The single Step below is enough to run it.
  EXPECT_TRUE(Shown("/Controls")) << "not within the parking contact";
  EXPECT_EQ(Take(), Lines{});
  E().Step(0.02f);
  EXPECT_FALSE(Shown("/Controls"));
  EXPECT_EQ(Take(), Lines{"log.Say parked"});
  E().Advance(1, 0.02f);
  EXPECT_EQ(Take(), Lines{}) << "once";
}

TEST_F(Parking, ResettingTheCountAndTheTestShortcut) {
  Load(R"("waitBeforeEvent": 0)", R"({"name": "Shortcut", "components": [{"type": "InvokeNextEventTest"}]})");
  Into("Robot1", 1);
  Into("Robot2", 2);
  At("/Spot").Require<ParkingManager>().ResetTriggerCount();
  EXPECT_EQ(Count(), 0);
  // The count is 0 at this point, so the shortcut has to complete the parking without any trigger
  // entries. The triggers go off at once, while the controls are hidden by the timed call in the
  // frames after.
  At("/Shortcut").Require<InvokeNextEventTest>().InvokeNxtEvent();
  EXPECT_FALSE(TriggersOn());
  Frames(2);
  EXPECT_FALSE(Shown("/Controls"));
}

TEST_F(Parking, TheArrowPointsAtTheSpotAndGoesTheFirstFrameAfterCompletion) {
  Load("", R"({"name": "Arrow", "active": false, "position": [100, 0, -20],
               "components": [{"type": "LookAtParkingArrow"}]})");
  // The arrow starts inactive, so SetTarget also has to switch it on.
  At("/Arrow").Require<LookAtParkingArrow>().SetTarget();
  EXPECT_TRUE(Shown("/Arrow"));
  Frames(2);
  // The arrow is at z = -20 and the spot at z = 0 with the same x and y, so the direction to it is
  // (0, 0, 1).
  Vec3 f = At("/Arrow").GetTransform().Forward();
  EXPECT_NEAR(f.z, 1, 1e-4f) << "faces the spot";
  // With SetTarget called twice, the arrow must still go on the first frame after completion and
  // stay hidden, with no errors from the additional sequence.
  At("/Arrow").Require<LookAtParkingArrow>().SetTarget();  // a further sequence
  Frames(2);
  M().isLevelComplete = true;
  Frames(1);
  EXPECT_FALSE(Shown("/Arrow"));
  Frames(3);
  EXPECT_FALSE(Shown("/Arrow"));
  EXPECT_EQ(Errors(), 0u) << LastError();
}

// Uses the same scene builder under its own suite name, so the pickup tests are listed and
// filtered separately.
struct Pickups : Parking {};

TEST_F(Pickups, TheLastPickupFiresItsEventOnceAndTheSliderShowsFull) {
  Load("", R"({"name": "Path", "children": [
        {"name": "Box0", "position": [0, -50, 0], "components": [{"type": "BoxCollider", "isTrigger": true}]},
        {"name": "Box1", "position": [0, -60, 0], "components": [{"type": "BoxCollider", "isTrigger": true}]},
        {"name": "Box2", "position": [0, -70, 0], "components": [{"type": "BoxCollider", "isTrigger": true}]},
        {"name": "Bush", "position": [0, -80, 0], "components": [{"type": "BoxCollider", "isTrigger": true}]}]},
      )" + Body("Car", 0, -100,
                R"({"type": "PlayerTriggerController", "garbageTriggername": "Box",
                 "garbagePath": "/Path", "eventToInvoke": )" +
                    Says("all") + "}"));
  Slider& slider = At("/Canvas/Slider").Require<Slider>();
  // The maximum is the number of children under the path, Bush included. With only three names
  // matching "Box", the slider can reach 3 of 4 and the event stays silent.
  EXPECT_EQ(slider.maxValue, 4) << "every child of the path counts";
  EXPECT_EQ(slider.Value(), 0);
  struct Step {
    float y;
    float value;
    Lines said;
  };
  // Each y is the height of one child of the path. The car visits Box0 (1), Bush (still 1), Box1
  // (2) and Box2 (3), and nothing is said on the way.
  const Step steps[] = {{-50, 1, {}}, {-80, 1, {}}, {-60, 2, {}}, {-70, 3, {}}};
  for (const Step& s : steps) {
    At("/Car").GetTransform().SetPosition({0, s.y, 0});
    Frames(2, 0.02f);
    EXPECT_EQ(slider.Value(), s.value) << s.y;
    EXPECT_EQ(Take(), s.said) << s.y;
  }
  EXPECT_FALSE(Shown("/Path/Box0"));
  EXPECT_TRUE(Shown("/Path/Bush")) << "not a pickup";
  // One line for each pickup taken, and none for the visit to Bush.
  EXPECT_EQ(LogCount("ok"), 3u);
  // A path whose every child is a pickup: the last one fires once.
  At("/Path/Bush").SetName("Box3");
  At("/Car").GetTransform().SetPosition({0, 0, 0});
  Frames(2, 0.02f);
  At("/Car").GetTransform().SetPosition({0, -80, 0});
  Frames(2, 0.02f);
  // Under its new name the fourth child matches, so this visit takes the slider from 3 to 4, equal
  // to its maximum, and the event fires.
  EXPECT_EQ(Take(), Lines{"log.Say all"});
  EXPECT_EQ(slider.Value(), slider.maxValue);
  // Leaves and comes back to the same place, to show that a return visit does not fire the event
  // again.
  At("/Car").GetTransform().SetPosition({0, 0, 0});
  Frames(2, 0.02f);
  At("/Car").GetTransform().SetPosition({0, -80, 0});
  Frames(2, 0.02f);
  EXPECT_EQ(Take(), Lines{}) << "once";
  EXPECT_EQ(Errors(), 0u) << LastError();
}

}  // namespace
