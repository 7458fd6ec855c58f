// Activation, motion, look-at and pose helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/packages/look_at_follower.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "relays_fixture.h"
#include "scripting/bpik.h"
#include "scripting/event_manager.h"
#include "scripting/set_activefalse.h"

using namespace engine;
using namespace relays_test;

namespace {

// Builds small scenes from JSON text, drives them by direct calls, clicks, moved colliders or
// frames of fixed length, and checks what the scripted components do to activation, rotation,
// position, colour and hand weights. Scenes go through the Relays fixture's Load. Mover writes the
// JSON of a kinematic unit box, and Place shifts one and then runs frames so that the move can
// register as a contact. Movers start ten units out, clear of the trigger boxes, which reach one
// unit to each side of their object.
struct Helpers : Relays {
  // `extra` is pasted straight after the collider inside the components array, so it must be empty
  // or start with a comma followed by whole component objects.
  std::string Mover(const std::string& name, float x, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false},
              {"type": "BoxCollider", "size": [1, 1, 1]})" +
           extra + "]}";
  }
  void Place(const std::string& path, float x) {
    At(path).GetTransform().SetPosition({x, 0, 0});
    Frames(2, 0.02f);
  }
};

TEST_F(Helpers, SetActivefalseSwitchesItsObjectOffAtTheSixthCall) {
  Load(R"({"name": "Counter", "components": [{"type": "SetActivefalse"}]})");
  SetActivefalse& c = At("/Counter").Require<SetActivefalse>();
  // Five calls must leave the object on; the single call after the first check is the sixth.
  for (int i = 0; i < 5; ++i) c.DisableThis();
  EXPECT_TRUE(At("/Counter").ActiveSelf());
  c.DisableThis();
  EXPECT_FALSE(At("/Counter").ActiveSelf());
}

TEST_F(Helpers, OnEnableSwitchesFollowTheirComponentAndAnEmptyDisableTargetIsNoError) {
  // Switch starts inactive so that loading triggers none of its components. Its last component
  // names no target, which the error count at the end covers for both enabling and disabling.
  Load(R"({"name": "Target", "active": false}, {"name": "Other"}, {"name": "Gone"},
          {"name": "Switch", "active": false, "components": [
            {"type": "EnableObjectOnEnable", "objectToEnable": "/Target"},
            {"type": "DisableObjectOnEnable", "objectToDisable": "/Other"},
            {"type": "DisableObjectOnDisable", "objectToDisable": "/Gone"},
            {"type": "DisableObjectOnDisable"}]})");
  At("/Switch").SetActive(true);
  EXPECT_TRUE(At("/Target").ActiveSelf());
  EXPECT_FALSE(At("/Other").ActiveSelf());
  // Enabling Switch must not touch Gone, whose component acts on disable.
  EXPECT_TRUE(At("/Gone").ActiveSelf());
  At("/Switch").SetActive(false);
  EXPECT_FALSE(At("/Gone").ActiveSelf());
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(Helpers, RotateSpinsAHundredDegreesPerSecondOfGameTime) {
  Load(R"({"name": "Spinner", "components": [{"type": "Rotate"}]})");
  Frames(1, 0.1f);  // starts; the first frame turns too
  // Read after the starting frame, so that only the four frames below are measured.
  float before = At("/Spinner").GetTransform().EulerAngles().y;
  E().GetTime().SetTimeScale(0.5f);
  // Four frames of 0.1 s at half time scale are 0.2 s of game time, hence 20 degrees; unscaled
  // time would give 40.
  Frames(4, 0.1f);
  EXPECT_NEAR(At("/Spinner").GetTransform().EulerAngles().y - before, 20.0f, 0.01f);
}

TEST_F(Helpers, FloatingUpDownStartsAtThePhaseOfTheGameTimeSinceTheGameStarted) {
  Load(R"({"name": "Late", "active": false, "position": [3, 2, 1],
           "components": [{"type": "FloatingUpDown", "amplitude": 0.5, "speed": 1.0}]})");
  Frames(10, 0.1f);  // one second of game time before it starts
  At("/Late").SetActive(true);
  // The object has been active for just this one frame. With t at 1.1 the height is 2 + 0.5 *
  // sin(1.1), about 2.45, while a phase counted from its own activation would give about 2.05.
  Frames(1, 0.1f);
  Vec3 p = At("/Late").GetTransform().LocalPosition();
  double t = E().GetTime().TimeSinceStart();
  EXPECT_NEAR(p.y, 2 + 0.5f * float(std::sin(t)), 1e-4f);
  EXPECT_FLOAT_EQ(p.x, 3);
  EXPECT_FLOAT_EQ(p.z, 1);
}

TEST_F(Helpers, TurnColorComponentsChangeTogetherAtOneClickEachToItsOwnColour) {
  auto lamp = [](const std::string& name) {
    // The `#Light` suffix picks the Light component on the same object, so each lamp colours its
    // own mesh and its own light.
    return R"({"name": ")" + name + R"(", "components": [{"type": "MeshRenderer"}, {"type": "Light"},
              {"type": "TurnColor", "pointLight": "/)" +
           name + R"(#Light"}]})";
  };
  Load(lamp("A") + ", " + lamp("B") + R"(, {"name": "Clicks", "components": [{"type": "EventManager"}]})");
  At("/Clicks").Require<EventManager>().ButtonClicked();
  // Copied by value, so the check after the second click still compares with the colour of the
  // first.
  Color a = At("/A").Require<MeshRenderer>().GetMaterial()->color;
  Color b = At("/B").Require<MeshRenderer>().GetMaterial()->color;
  EXPECT_EQ(a, At("/A").Require<Light>().color);
  EXPECT_EQ(b, At("/B").Require<Light>().color);
  // Also fails if both renderers shared one material, because both reads come after the click and
  // would return the same colour.
  EXPECT_NE(a, b);
  EXPECT_EQ(a.a, 1);
  At("/A").SetActive(false);
  At("/Clicks").Require<EventManager>().ButtonClicked();
  EXPECT_EQ(At("/A").Require<MeshRenderer>().GetMaterial()->color, a) << "a disabled lamp no longer listens";
}

TEST_F(Helpers, TeleportKeepsTheGroundPositionAndDrawsAHeightBetweenFiveAndThirteen) {
  Load(R"({"name": "Jumper", "position": [4, 0, -2], "components": [{"type": "Teleport"}]},
          {"name": "Clicks", "components": [{"type": "EventManager"}]})");
  // Repeated because a single height could fall within the range by chance. The object starts at
  // height 0, so even the first click has to move it.
  for (int i = 0; i < 20; ++i) {
    At("/Clicks").Require<EventManager>().ButtonClicked();
    Vec3 p = At("/Jumper").GetTransform().Position();
    ASSERT_GE(p.y, 5);
    ASSERT_LE(p.y, 13);
    ASSERT_FLOAT_EQ(p.x, 4);
    ASSERT_FLOAT_EQ(p.z, -2);
  }
}

TEST_F(Helpers, DoorOpenedAtStartIgnoresContactsAndAContactDoorTurnsToNinetyDegrees) {
  // Walker spans x 9.5 to 10.5, between Front (-1 to 1) and Back (19 to 21), and touches neither
  // door at first.
  Load(R"({"name": "Front", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
            {"type": "DoorOpen", "rotateInStart": true, "Py": 45}]},
          {"name": "Back", "position": [20, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
            {"type": "DoorOpen"}]}, )" +
       Mover("Walker", 10));
  // 1.2 s of frames, enough for a turn to come within the 0.1 degree tolerance.
  Frames(60, 0.02f);
  EXPECT_NEAR(At("/Front").GetTransform().EulerAngles().y, 45, 0.1f);
  EXPECT_NEAR(At("/Back").GetTransform().EulerAngles().y, 0, 0.1f);
  // Puts the walker at the centre of Back. That door sets no `Py`, so the 90 degrees expected
  // below are the component's own default.
  Place("/Walker", 20);
  Frames(60, 0.02f);
  EXPECT_NEAR(At("/Back").GetTransform().EulerAngles().y, 90, 0.1f);
}

TEST_F(Helpers, DestroyerRemovesOnlyPedestriansAndLeavesAnEffectWhereTheyWere) {
  Load(R"({"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
            {"type": "Destroyer", "explodeFX": "/Fx"}]},
          {"name": "Fx", "position": [50, 0, 0]}, )" +
       Mover("Walker", 10, R"(, {"type": "Pedestrian"})") + ", " + Mover("Doctor", -10));
  // The doctor now spans 0 to 1, well inside the zone, but has no Pedestrian component and must
  // survive.
  Place("/Doctor", 0.5f);
  EXPECT_NE(Find("/Doctor"), nullptr);
  Place("/Walker", -0.5f);
  EXPECT_EQ(Find("/Walker"), nullptr);
  size_t effects = 0;
  // Counts root objects whose name contains "Fx", which allows for a changed name on the copy. The
  // original at x = 50 is kept out by the position test, while a copy left near the walker at -0.5
  // passes it.
  for (Scene* s : E().LoadedScenes())
    for (const auto& root : s->Roots())
      if (root->Name().find("Fx") != std::string::npos && root->GetTransform().Position().x < 1) ++effects;
  EXPECT_EQ(effects, 1u);
}

TEST_F(Helpers, LookAtTriggerPointShowsTheArrowOnlyForTheNamedObject) {
  // The wanted name is "Doctor" but the mover is called "TheDoctor": part of the object's name is
  // enough to match, and "Cat" does not contain it.
  Load(R"({"name": "Arrow", "active": false, "components": [{"type": "LookAtFollower"}]},
          {"name": "Goal", "position": [0, 0, 30]},
          {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
            {"type": "LookAtTriggerPoint", "arrow": "/Arrow", "arrowTarget": "/Goal", "nameOfTriggerObject": "Doctor"}]}, )" +
       Mover("Cat", 10) + ", " + Mover("TheDoctor", -10));
  Place("/Cat", 0);
  EXPECT_FALSE(At("/Arrow").ActiveSelf());
  Place("/TheDoctor", 0.5f);
  EXPECT_TRUE(At("/Arrow").ActiveSelf());
  EXPECT_EQ(At("/Arrow").Require<LookAtFollower>().GetTarget(), &At("/Goal").GetTransform());
  At("/Arrow").SetActive(false);  // hidden by something else
  // The doctor does not move here, so the arrow can come back only if the zone acts during the
  // stay and not just on entry.
  Frames(2, 0.02f);
  EXPECT_TRUE(At("/Arrow").ActiveSelf()) << "shown again while the doctor stays";
  // An object that does not match must not hide the arrow when it leaves.
  Place("/Cat", 10);
  EXPECT_TRUE(At("/Arrow").ActiveSelf());
  // Leaving clears the follower's target as well as hiding the arrow.
  Place("/TheDoctor", -10);
  EXPECT_FALSE(At("/Arrow").ActiveSelf());
  EXPECT_EQ(At("/Arrow").Require<LookAtFollower>().GetTarget(), nullptr);
}

TEST_F(Helpers, BPIKHoldsOnlyWhatTheLeftFlagAllows) {
  // `left` and `right` are the flags given to the component; `leftHeld` and `rightHeld` are the
  // expected results.
  struct Case {
    bool left, right, leftHeld, rightHeld;
  };
  // The right hand needs both flags: the third row sets only the right one and expects neither
  // hand to be held.
  for (Case c : {Case{true, true, true, true}, Case{true, false, true, false}, Case{false, true, false, false},
                 Case{false, false, false, false}}) {
    Load(R"({"name": "L", "position": [-1, 1, 0]}, {"name": "R", "position": [1, 1, 0]},
            {"name": "Nurse", "components": [{"type": "Animator"},
              {"type": "BPIK", "leftHand": "/L", "rightHand": "/R"}]})");
    Frames(1);
    BPIK& ik = At("/Nurse").Require<BPIK>();
    ik.onOkL = c.left;
    ik.onOkR = c.right;
    // Called directly once the flags are set, so the weights read below reflect this case's flags.
    ik.OnAnimatorIK(0);
    Animator& anim = At("/Nurse").Require<Animator>();
    EXPECT_EQ(anim.GetIKPositionWeight(AvatarIKGoal::LeftHand), c.leftHeld ? 1 : 0) << c.left << c.right;
    EXPECT_EQ(anim.GetIKPositionWeight(AvatarIKGoal::RightHand), c.rightHeld ? 1 : 0) << c.left << c.right;
    if (c.leftHeld) {
      EXPECT_EQ(anim.GetIKPosition(AvatarIKGoal::LeftHand).x, -1);
    }
  }
}

}  // namespace
