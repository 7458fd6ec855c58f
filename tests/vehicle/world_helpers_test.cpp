// The world helpers around the vehicle: constraint switches, the turret
// turned by steering, the shuttle, the replacement tool, the chain
// alignment, the ragdoll knocker and the mini-map glue.
#include <gtest/gtest.h>

#include "platform/packages/mini_map.h"
#include "platform/packages/mini_map_compass.h"
#include "platform/packages/ragdoll.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "support/fixture.h"
#include "vehicle/activities.h"
#include "vehicle/custom_minimap_icon.h"
#include "vehicle/mini_map_item_creator.h"
#include "vehicle/prefab_container.h"
#include "vehicle/rigid_body_manager.h"

using namespace engine;

namespace {

struct World : testing_support::EngineTest {
  // `objects` is one or more JSON objects separated by commas, without the surrounding brackets.
  void Load(const std::string& objects) {
    ASSERT_TRUE(LoadSceneText(R"({"name": "Street", "objects": [)" + objects + "]}"));
    Frames(1, 0.02f);
  }
  // Counts over the whole log since the engine started, so errors from loading the scene show up
  // as well as those from later steps.
  size_t Errors() {
    size_t n = 0;
    for (const auto& l : E().GetLog().Lines()) n += l.level == LogLevel::Error;
    return n;
  }
};

TEST_F(World, ConstraintSwitches) {
  Load(R"({"name": "Box", "components": [{"type": "Rigidbody"}]})");
  Rigidbody& rb = Find("/Box")->Require<Rigidbody>();
  struct Case {
    int before;
    // A plain function pointer is enough: the lambdas below capture nothing, so they convert to it
    // just as the named functions do.
    void (*op)(Rigidbody&);
    int after;
  };
  // Constraints are bit flags, and 126 is 2 + 4 + 8 + 16 + 32 + 64. Unfreezing clears just the
  // bits given: 20 is 16 + 4, and taking out 6 (4 + 2) leaves 16, where a subtraction would give
  // 14 and a toggle 18. Freezing a single constraint replaces the whole set, so 126 becomes 16.
  const Case cases[] = {
      {0, RigidBodyManager::FreezeAllConstraints, 126},
      {126, RigidBodyManager::UnFreezeAllConstraints, 0},
      {126, [](Rigidbody& r) { RigidBodyManager::UnFreezeConstraint(r, 2); }, 124},
      {126, [](Rigidbody& r) { RigidBodyManager::FreezeConstraint(r, 16); }, 16},
      {20, [](Rigidbody& r) { RigidBodyManager::UnFreezeConstraint(r, 6); }, 16},
  };
  for (const Case& c : cases) {
    rb.SetConstraints(c.before);
    c.op(rb);
    EXPECT_EQ(int(rb.constraints), c.after) << c.before;
  }
}

TEST_F(World, SteeringTurnsTheTurretOnlyAboutYAndClampsTheYawAsReadIn0To360) {
  struct Case {
    float start, minY, maxY, steer;
    int frames;
    float yaw;
  };
  // From 10, 30 frames add 30 degrees and give 40, while 120 frames would reach 130 and stop at
  // 80. Ten frames the other way would reach 0 and stop at 10.
  const Case cases[] = {
      {10, 10, 80, 1, 30, 40},  // 60 degrees per second
      {10, 10, 80, 1, 120, 80}, {10, 10, 80, -1, 10, 10},
      {0, -30, 30, 1, 1, 1},    {0, -30, 30, -1, 1, 30},  // just left of 0 reads about 359 and clamps to 30
  };
  for (const Case& c : cases) {
    Load(R"({"name": "Turret", "rotation": [0, )" + std::to_string(c.start) +
         R"(, 0], "components": [{"type": "MoveObjectBasedOnInput",
            "rotationSpeed": 60, "minY": )" +
         std::to_string(c.minY) + R"(, "maxY": )" + std::to_string(c.maxY) + "}]}");
    E().GetInput().SetAxis("Horizontal", c.steer);
    Frames(c.frames, 1.0f / 60);
    Vec3 e = Find("/Turret")->GetTransform().LocalEulerAngles();
    // Euler angles may come back negative, so the yaw is brought into 0 to 360 before comparing.
    float yaw = e.y < 0 ? e.y + 360 : e.y;
    // One frame turns the turret by 1 degree, so a tolerance of 0.6 still catches a frame too many
    // or too few.
    EXPECT_NEAR(yaw, c.yaw, 0.6f) << c.minY << ".." << c.maxY << " steer " << c.steer;
    EXPECT_NEAR(std::fabs(e.x) + std::fabs(e.z), 0, 1e-3f);
    // The axis must be released before the next Load, which runs a frame of 0.02 s itself. Left
    // on, it would turn the new turret by 60 x 0.02 = 1.2 degrees before the counted frames begin.
    E().GetInput().SetAxis("Horizontal", 0);
  }
}

TEST_F(World, TheShuttleStartsANewMoveFromItsStartEverySecond) {
  Load(R"({"name": "Goal", "position": [10, 0, 0]},
          {"name": "Bus", "components": [{"type": "MoveBetweenPoints", "targetTransform": "/Goal"}]})");
  auto x = [&] { return Find("/Bus")->GetTransform().Position().x; };
  // With the frame run by Load, the checks fall at about 1.92, 2.52, 3.12 and 8.12 s: before the
  // first move, during it, just after a restart, and after several more restarts.
  E().Advance(1.9, 0.02f);
  EXPECT_NEAR(x(), 0, 1e-4f) << "waits invokeRate";
  E().Advance(0.6, 0.02f);
  EXPECT_GT(x(), 0.5f);
  float firstLeg = x();
  E().Advance(0.6, 0.02f);  // a new move from the start, at 3 s
  EXPECT_LT(x(), firstLeg + 1) << "went back to the start";
  E().Advance(5, 0.02f);
  EXPECT_LT(x(), 10) << "never arrives with the defaults";
  EXPECT_EQ(Errors(), 0u);
}

// The originals are switched off but stay in the row, so each press adds three children: 6, then
// 9. Were the children collected anew at each press, the second would give 12.
TEST_F(World, EachKeyPressReplacesTheChildrenItFoundAtStart) {
  Load(R"({"name": "Cone", "active": false},
          {"name": "Row", "children": [{"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]},
                                       {"name": "C", "position": [3, 0, 0], "rotation": [0, 90, 0]}]},
          {"name": "Tool", "components": [{"type": "PrefabReplacementScript", "prefabToReplace": "/Cone",
            "parentContainingReplaceableObject": "/Row", "keyToChange": "r"}]})");
  Transform& row = Find("/Row")->GetTransform();
  for (int press = 1; press <= 2; ++press) {
    // Press and release each get a frame of their own, so the second round counts as a new key
    // press and not as one long hold.
    E().GetInput().QueueKey("r", true);
    Frames(1);
    E().GetInput().QueueKey("r", false);
    Frames(1);
    EXPECT_EQ(row.ChildCount(), 3u + 3u * press) << "press " << press;
  }
  EXPECT_FALSE(Find("/Row/A")->ActiveSelf());
  // Children 0 to 2 are the originals and 3 to 5 come from the first press, so child 5 stands in
  // for C and must have its position and its turn.
  EXPECT_NEAR(row.GetChild(5)->Position().x, 3, 1e-5f);
  EXPECT_NEAR(row.GetChild(5)->EulerAngles().y, 90, 1e-3f);
}

// P0 looks along +z to P1, and P1 along +x to P2. P2 has no next piece and would still face +z if
// left alone, so facing +x shows that it took P1's turn.
TEST_F(World, TheChainTurnsEachPieceTowardsTheNext) {
  Load(R"({"name": "P0"}, {"name": "P1", "position": [0, 0, 5]}, {"name": "P2", "position": [5, 0, 5]},
          {"name": "Chain", "components": [{"type": "PrefabContainer", "Prefabs": ["/P0", "/P1", "/P2"]}]})");
  Find("/Chain")->Require<PrefabContainer>().UpdateRotation();
  EXPECT_NEAR(Find("/P0")->GetTransform().Forward().z, 1, 1e-4f);
  EXPECT_NEAR(Find("/P1")->GetTransform().Forward().x, 1, 1e-4f);
  EXPECT_NEAR(Find("/P2")->GetTransform().Forward().x, 1, 1e-4f) << "the last takes the one before's turn";
}

TEST_F(World, TwoRagdollPartsHitWithinASecondMakeOneHitReaction) {
  Load(R"({"name": "Walker", "components": [{"type": "Ragdoll"}], "children": [
            {"name": "Head", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}, {"type": "RagdollBodyPart"}]},
            {"name": "Leg", "position": [0, 0, 8], "components": [{"type": "BoxCollider"}, {"type": "RagdollBodyPart"}]}]},
          {"name": "Car", "components": [{"type": "Rigidbody", "useGravity": false, "mass": 2},
            {"type": "BoxCollider"}, {"type": "RigidbodyCollider"}]})");
  Ragdoll& ragdoll = Find("/Walker")->Require<Ragdoll>();
  Rigidbody& car = Find("/Car")->Require<Rigidbody>();
  Frames(5, 0.02f);  // more than hitInterval has not passed yet: the timer starts at it
  // The car is put onto the parts directly, Head at z 5 and Leg at z 8; at 0.01 per second its own
  // motion in one frame is only 0.0002.
  Find("/Car")->GetTransform().SetPosition({0, 0, 5});
  car.velocity = {0, 0, 0.01f};
  Frames(1, 0.02f);
  EXPECT_EQ(ragdoll.HitCount(), 1);
  Find("/Car")->GetTransform().SetPosition({0, 0, 8});
  Frames(1, 0.02f);
  EXPECT_EQ(ragdoll.HitCount(), 1) << "within hitInterval of the last";
  // Waiting at z 20, away from both parts, ends the contact while 1.1 s pass, more than the
  // one-second interval. Coming back to Leg is then a fresh hit and is counted.
  Find("/Car")->GetTransform().SetPosition({0, 0, 20});
  E().Advance(1.1, 0.02f);
  Find("/Car")->GetTransform().SetPosition({0, 0, 8});
  Frames(1, 0.02f);
  EXPECT_EQ(ragdoll.HitCount(), 2);
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(World, TheMiniMapFollowsTheShipAndShowsItemIcons) {
  Load(R"({"name": "Map", "components": [{"type": "MiniMap"}, {"type": "MiniMapCompass"},
            {"type": "MiniMapCurrentCarTarget", "bl_minimap": "/Map#MiniMap", "bl_mmcompass": "/Map#MiniMapCompass"},
            {"type": "MiniMapItemCreator", "miniMap": "/Map#MiniMap"}]},
          {"name": "Robot", "tag": "Ship"},
          {"name": "Box", "children": [{"name": "Icon", "components": [{"type": "RectTransform"},
            {"type": "CanvasGroup", "alpha": 0}]}]})");
  // Nothing in the scene names /Robot as the target; its tag is what sets it apart. The map holds
  // the object itself while the compass holds its transform, hence the different comparisons.
  EXPECT_EQ(Find("/Map")->Require<MiniMap>().GetTarget(), Find("/Robot"));
  EXPECT_EQ(Find("/Map")->Require<MiniMapCompass>().GetTarget(), &Find("/Robot")->GetTransform());
  // The instance belongs to the loaded scene, so it can be fetched only after Load.
  MiniMapItemCreator& creator = *MiniMapItemCreator::instance;
  creator.CreateMinimapItems({Find("/Box")});
  // The icon starts at alpha 0 and sits on a child of the object passed in, so creating the item
  // has to reach below /Box to show it.
  EXPECT_EQ(float(Find("/Box/Icon")->Require<CanvasGroup>().alpha), 1);
  creator.SetPlayer(Find("/Box"));
  EXPECT_EQ(Find("/Map")->Require<MiniMap>().GetTarget(), Find("/Box"));
  EXPECT_EQ(Errors(), 0u);
}

// The city's markers without behaviour load from scene data like any other.
TEST_F(World, MarkersWithoutBehaviourLoad) {
  Load(R"({"name": "Shop", "components": [{"type": "CustomMinimapIcon"}, {"type": "Activities"}]})");
  // Asserted, not just expected, because the next lines dereference the object.
  ASSERT_NE(Find("/Shop"), nullptr);
  EXPECT_NE(Find("/Shop")->GetComponent<CustomMinimapIcon>(), nullptr);
  EXPECT_NE(Find("/Shop")->GetComponent<Activities>(), nullptr);
  EXPECT_EQ(Errors(), 0u);
}

}  // namespace
