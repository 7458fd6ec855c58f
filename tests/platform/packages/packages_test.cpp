// The package stand-ins: walking agents, look-at easing, crowds, the
// mini-map and ragdoll hits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/packages/look_at_follower.h"
#include "platform/packages/mini_map.h"
#include "platform/packages/mini_map_compass.h"
#include "platform/packages/mini_map_item.h"
#include "platform/packages/nav_mesh_agent.h"
#include "platform/packages/pedestrian.h"
#include "platform/packages/population_generator.h"
#include "platform/packages/ragdoll.h"
#include "platform/packages/ragdoll_body_part.h"
#include "support/fixture.h"

using namespace engine;

namespace {

using Packages = testing_support::EngineTest;

// Height is dropped before measuring, so two points above one another count as zero apart.
float Flat(Vec3 a, Vec3 b) { return Vec3(a.x - b.x, 0, a.z - b.z).Length(); }

// The agent walks one diagonal, first with no stopping distance and then with 2, and is looked at
// half way and after arrival. The offset (6, 8) on the ground has length 10, so the unit direction
// is (0.6, 0.8) and every expected number follows from it.
TEST_F(Packages, ANavigationAgentWalksOnTheGroundAtItsSpeed) {
  struct Case {
    // Spliced into the scene text below, so the agent gets it through loading, as a real scene
    // would set it.
    float stoppingDistance;
    // Where the agent must come to rest. With a stopping distance of 2 it covers 8 of the 10
    // units: 8 * 0.6 = 4.8 and 8 * 0.8 = 6.4.
    Vec3 end;
  };
  for (Case c : {Case{0, {6, 1, 8}}, Case{2, {4.8f, 1, 6.4f}}}) {
    SCOPED_TRACE(c.stoppingDistance);
    // gtest has already run SetUp once before the body, so the first pass through the loop runs it
    // a second time.
    SetUp();
    ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [{"name": "Doc", "position": [0, 1, 0],
      "components": [{"type": "NavMeshAgent", "speed": 2, "angularSpeed": 720, "stoppingDistance": )" +
                              std::to_string(c.stoppingDistance) + "}]}]}"));
    auto* agent = Find("/Doc")->GetComponent<NavMeshAgent>();
    Transform& t = agent->GetTransform();
    agent->SetDestination({6, 5, 8});  // 10 away on the ground
    // The destination is 4 higher than the agent. Counting that height would give about 10.77, so
    // exactly 10 shows that the distance is taken on the ground.
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 10);
    // At speed 2, two and a half seconds cover 5 units, half the way.
    E().Advance(2.5);
    // The rest is measured to the destination itself and not to the stopping point, so 5 is right
    // for both cases.
    EXPECT_NEAR(agent->RemainingDistance(), 5, 1e-3);
    EXPECT_FLOAT_EQ(t.Position().y, 1);
    EXPECT_NEAR(agent->Velocity().Length(), 2, 1e-3);
    // By now 5.5 seconds have passed, enough for 11 units, so the agent has arrived in either case
    // and the checks below see it at rest.
    E().Advance(3);
    EXPECT_NEAR(Flat(t.Position(), c.end), 0, 1e-3);
    EXPECT_FLOAT_EQ(t.Position().y, 1);
    // An exact zero: arrival has to clear the velocity, not let it fade to something small.
    EXPECT_EQ(agent->Velocity(), Vec3());
    // The dot product of two unit vectors is 1 when they agree, so the agent must face the way it
    // walked, and keep facing it after it stops.
    EXPECT_NEAR(Vec3::Dot(t.Forward(), Vec3(0.6f, 0, 0.8f)), 1, 1e-4);
  }
}

// A destination given while the agent is stopped is remembered, so Resume alone sets it walking
// and nobody has to send it again.
TEST_F(Packages, AStoppedAgentHoldsStillAndKeepsItsDestination) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [{"name": "Doc",
    "components": [{"type": "NavMeshAgent", "isStopped": true}]}]})"));
  auto* agent = Find("/Doc")->GetComponent<NavMeshAgent>();
  agent->SetDestination({0, 0, 5});
  E().Advance(1);
  EXPECT_EQ(agent->GetTransform().Position(), Vec3());
  agent->Resume();
  E().Advance(1);
  // The scene names no speed, so this pins the default: 5 units less the remaining 1.5 is 3.5
  // walked in one second.
  EXPECT_NEAR(agent->RemainingDistance(), 1.5f, 1e-3);
}

// The follower passes through its states in turn: no target yet, easing toward one, released
// again, and at last without damping. Each part starts from the rotation the one before left
// behind.
TEST_F(Packages, ALookAtFollowerEasesTowardItsTargetAndStaysWithoutOne) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "Arrow", "components": [{"type": "LookAtFollower", "damping": 6}]},
    {"name": "Goal", "position": [10, 0, 0]}]})"));
  auto* f = Find("/Arrow")->GetComponent<LookAtFollower>();
  Transform& arrow = f->GetTransform();
  Frames(30);
  EXPECT_EQ(arrow.Rotation(), Quat::Identity());

  f->SetTarget(&Find("/Goal")->GetTransform());
  // The goal lies along +x while the arrow still faces +z, so there are 90 degrees to turn.
  const Quat want = Quat::LookRotation({1, 0, 0});
  Frames(1);
  float first = Quat::Angle(arrow.Rotation(), want);
  // One frame must turn the arrow by something, but by less than 30 of the 90 degrees.
  EXPECT_GT(first, 60);  // eased, not snapped
  EXPECT_LT(first, 90);
  Frames(60);
  EXPECT_LT(Quat::Angle(arrow.Rotation(), want), 0.5f);

  f->ClearTarget();
  Quat held = arrow.Rotation();
  // The goal moves after the release, so a follower that still read its old target would turn here
  // and fail the exact comparison below.
  Find("/Goal")->GetTransform().SetPosition({0, 0, -10});
  Frames(10);
  EXPECT_EQ(arrow.Rotation(), held);
  // Zero damping means no easing at all: a single frame has to swing the arrow from about +x to
  // -z, a quarter turn, to within a hundredth of a degree.
  f->damping = 0;
  f->SetTarget(&Find("/Goal")->GetTransform());
  Frames(1);
  EXPECT_LT(Quat::Angle(arrow.Rotation(), Quat::LookRotation({0, 0, -1})), 0.01f);
}

// The hit is given to the part on the child, yet every result is read from the ragdoll on the
// parent, so the test covers the hand-over between the two as well as the timer.
TEST_F(Packages, ARagdollRecordsAHitAndGoesLimpForAWhile) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "Horse", "components": [{"type": "Ragdoll", "limpDuration": 1.5}],
     "children": [{"name": "Leg", "components": [{"type": "RagdollBodyPart"}]}]}]})"));
  auto* ragdoll = Find("/Horse")->GetComponent<Ragdoll>();
  auto* leg = Find("/Horse/Leg")->GetComponent<RagdollBodyPart>();
  // The scene does not name the link; the part has to find the ragdoll on its parent object. The
  // test ends here if it did not, since all that follows depends on it.
  ASSERT_EQ(leg->GetRagdoll(), ragdoll);
  EXPECT_FALSE(ragdoll->IsLimp());
  leg->StartHitReaction({0, 0, 5});
  EXPECT_EQ(ragdoll->LastHitPart(), leg);
  EXPECT_EQ(ragdoll->LastHitForce(), Vec3(0, 0, 5));
  EXPECT_EQ(ragdoll->HitCount(), 1);
  EXPECT_TRUE(ragdoll->IsLimp());
  // The two advances land on either side of the limpDuration of 1.5: 1.4 is still limp, and 1.6 is
  // past it.
  E().Advance(1.4);
  EXPECT_TRUE(ragdoll->IsLimp());
  E().Advance(0.2);
  EXPECT_FALSE(ragdoll->IsLimp());
}

// The template is an inactive object in the same scene. Its copies must come out active while it
// stays off itself, or it would walk about as one more member of the crowd.
TEST_F(Packages, APopulationGeneratorSpawnsMarkedPedestriansAroundItself) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "Walker", "active": false, "components": [{"type": "NavMeshAgent"}]},
    {"name": "Crowd", "position": [100, 2, 0], "components": [{"type": "PopulationGenerator",
      "pedestrianTemplate": "/Walker", "count": 12, "radius": 5}]}]})"));
  auto* gen = Find("/Crowd")->GetComponent<PopulationGenerator>();
  // Loading the scene does not spawn anybody; the crowd appears on the call to Generate.
  EXPECT_TRUE(gen->Spawned().empty());
  gen->Generate();
  auto crowd = gen->Spawned();
  ASSERT_EQ(crowd.size(), 12u);
  for (SceneObject* p : crowd) {
    EXPECT_TRUE(p->ActiveInHierarchy());
    // The template carries a NavMeshAgent but no Pedestrian, so the generator must have added this
    // one.
    EXPECT_NE(p->GetComponent<Pedestrian>(), nullptr);
    EXPECT_NE(p->GetComponent<NavMeshAgent>(), nullptr);
    Vec3 at = p->GetTransform().Position();
    // The radius is measured on the ground from the generator's own position, and the small excess
    // allows for rounding this far from the origin.
    EXPECT_LE(Flat(at, {100, 2, 0}), 5 + 1e-4f);
    // The height comes from the generator at 2, not from the template, which has no position in
    // the scene.
    EXPECT_FLOAT_EQ(at.y, 2);
  }
  // A generator that put everyone on one spot would pass the radius check, so two members are
  // compared as well.
  EXPECT_NE(crowd[0]->GetTransform().Position(), crowd[1]->GetTransform().Position());
  EXPECT_FALSE(Find("/Walker")->ActiveSelf());

  // One above the limit is refused with a single log line, and the crowd still numbers 12
  // afterwards.
  gen->count = PopulationGenerator::kMaxCount + 1;
  gen->Generate();
  EXPECT_EQ(gen->Spawned().size(), 12u);
  EXPECT_EQ(LogCount("count must be 0 to"), 1u);
}

TEST_F(Packages, TheMiniMapFollowsItsTargetAndShowsOnlyVisibleItems) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "Map", "components": [{"type": "MiniMap", "rotateWithTarget": true},
                                   {"type": "MiniMapCompass"}]},
    {"name": "Ship", "position": [3, 0, 4], "rotation": [0, 90, 0]},
    {"name": "Clinic", "position": [-5, 0, 0], "components": [{"type": "MiniMapItem", "icon": "cross"}]},
    {"name": "Shop", "components": [{"type": "MiniMapItem", "visible": false}]}]})"));
  auto* map = Find("/Map")->GetComponent<MiniMap>();
  auto* compass = Find("/Map")->GetComponent<MiniMapCompass>();
  // Without a target the map is centred on the origin.
  EXPECT_EQ(map->Center(), Vec3());
  map->SetTarget(Find("/Ship"));
  compass->SetTarget(&Find("/Ship")->GetTransform());
  // The ship moves after it became the target and no frame runs before the checks, so map and
  // compass must read its transform when asked and not keep a copy from SetTarget.
  Find("/Ship")->GetTransform().SetPosition({7, 0, 1});
  EXPECT_EQ(map->Center(), Vec3(7, 0, 1));
  EXPECT_NEAR(map->Rotation(), 90, 1e-3);
  EXPECT_NEAR(compass->Heading(), 90, 1e-3);

  auto visible = MiniMapItem::AllVisible(E());
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible[0]->WorldPosition(), Vec3(-5, 0, 0));
  // Swapping the two flags must swap the result at once, again with no frame in between. The list
  // is fetched anew because the earlier one was filled before the change.
  visible[0]->Hide();
  Find("/Shop")->GetComponent<MiniMapItem>()->Show();
  visible = MiniMapItem::AllVisible(E());
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(&visible[0]->Owner(), Find("/Shop"));
}

// The map's items are kept by enable/disable rather than found by walking
// the scenes each frame: whatever is switched, moved, added or destroyed,
// the kept list names what a walk would find, in the walk's order.
TEST_F(Packages, TheMapsItemsAreThoseAWalkOfTheScenesWouldFindInItsOrder) {
  // The layout holds the awkward cases: two items on one object, items on children, a hidden item
  // above a visible one, and an item on an inactive object.
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "Map", "components": [{"type": "MiniMap"}]},
    {"name": "A", "components": [{"type": "MiniMapItem"}, {"type": "MiniMapItem", "icon": "two"}],
     "children": [{"name": "A1", "components": [{"type": "MiniMapItem"}]},
                  {"name": "A2", "components": [{"type": "MiniMapItem"}]}]},
    {"name": "B", "components": [{"type": "MiniMapItem", "visible": false}],
     "children": [{"name": "B1", "components": [{"type": "MiniMapItem"}]}]},
    {"name": "C", "active": false, "components": [{"type": "MiniMapItem"}]}]})"));
  Frames(1);
  // The reference answer: search the scenes afresh and keep what is visible. It shares nothing
  // with the kept list but the IsVisible test.
  auto walk = [&] {
    std::vector<MiniMapItem*> out;
    for (MiniMapItem* i : E().FindObjectsOfType<MiniMapItem>())
      if (i->IsVisible()) out.push_back(i);
    return out;
  };
  // The changes run in order on the same scene and build on each other, so they cannot be
  // shuffled. A1 is switched on again before it moves, C is already active when A1 is put under
  // it, and B has gained an item by the time it is copied.
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"as loaded", [] {}},
      {"an item switched off", [&] { At("/A/A1").GetComponent<MiniMapItem>()->SetEnabled(false); }},
      {"and on again", [&] { At("/A/A1").GetComponent<MiniMapItem>()->SetEnabled(true); }},
      {"an object switched off", [&] { At("/A").SetActive(false); }},
      {"and on again, after the others", [&] { At("/A").SetActive(true); }},
      {"an inactive object switched on", [&] { At("/C").SetActive(true); }},
      {"a hidden item shown", [&] { At("/B").GetComponent<MiniMapItem>()->Show(); }},
      {"an object moved under another", [&] { At("/A/A1").SetParent(&At("/C")); }},
      {"an item added", [&] { At("/B").AddComponent<MiniMapItem>(); }},
      {"an object made", [&] { E().Instantiate(At("/B")); }},
      {"an item destroyed", [&] { E().Destroy(At("/A").GetComponent<MiniMapItem>()); }},
      {"an object destroyed", [&] { E().Destroy(&At("/B")); }},
  };
  for (const Case& c : cases) {
    c.change();
    Frames(1);
    // The vectors are compared element by element, so an item in the wrong place fails just as a
    // missing one does.
    EXPECT_EQ(MiniMapItem::AllVisible(E()), walk()) << c.what;
  }
  EXPECT_EQ(MiniMap::AllEnabled(E()).size(), 1u);
  // The list of maps follows the switch directly; no frame runs between the change and the check.
  At("/Map").GetComponent<MiniMap>()->SetEnabled(false);
  EXPECT_TRUE(MiniMap::AllEnabled(E()).empty());
  At("/Map").GetComponent<MiniMap>()->SetEnabled(true);
  EXPECT_EQ(MiniMap::AllEnabled(E()).size(), 1u);

  // Another scene in its place: nothing of the old one is kept.
  EXPECT_FALSE(MiniMapItem::Enabled().empty());
  // The list was just seen to hold something, which gives the empty results below their meaning.
  ASSERT_TRUE(LoadSceneText(R"({"name": "U", "objects": [{"name": "Empty"}]})"));
  Frames(1);
  EXPECT_TRUE(MiniMapItem::Enabled().empty());
  EXPECT_TRUE(MiniMapItem::AllVisible(E()).empty());
  EXPECT_TRUE(MiniMap::AllEnabled(E()).empty());
}

// ToMap gives a point relative to the target, with 1 at the rim, x to the right and y up.
// HeadingOnMap does the same for a compass direction.
TEST_F(Packages, TheMapPlacesPointsAroundItsTargetWithTheTargetsHeadingUp) {
  // A worldSize of 20 is the full width, so the rim lies 10 units from the target. A point at x 15
  // is 5 away from the ship at x 10 and lands at 0.5.
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "Map", "components": [{"type": "MiniMap", "worldSize": 20}]},
    {"name": "Ship", "position": [10, 0, 10]}]})"));
  auto* map = Find("/Map")->GetComponent<MiniMap>();
  map->SetTarget(Find("/Ship"));
  struct Case {
    bool turns;
    float yaw;
    Vec3 world;
    Vec2 onMap;
  } cases[] = {
      {false, 90, {10, 0, 20}, {0, 1}},     // north stays up on a map that does not turn
      {false, 90, {15, 0, 10}, {0.5f, 0}},  // east is right, half way to the rim
      {true, 90, {20, 0, 10}, {0, 1}},      // facing east: east is up
      {true, 90, {10, 0, 20}, {-1, 0}},     // and north is to the left
      {true, -90, {10, 0, 20}, {1, 0}},     // facing west: north is to the right
      {true, 180, {10, 0, 0}, {0, 1}},      // facing south: south is up
      {true, 45, {10, 0, 10}, {0, 0}},      // the target itself: the middle
  };
  for (const Case& c : cases) {
    map->rotateWithTarget = c.turns;
    // The ship is turned to 90 even in the cases where the map does not turn, to show that its yaw
    // is then ignored. When the map turns, a point 10 to the east of a ship facing east lies 10
    // ahead, which is (0, 1).
    Find("/Ship")->GetTransform().SetEulerAngles({0, c.yaw, 0});
    Vec2 p = map->ToMap(c.world);
    EXPECT_NEAR(p.x, c.onMap.x, 1e-4f) << c.turns << " " << c.yaw;
    EXPECT_NEAR(p.y, c.onMap.y, 1e-4f) << c.turns << " " << c.yaw;
  }
  // The loop left the ship at yaw 45, so both settings are made again before headings are tested.
  map->rotateWithTarget = true;
  Find("/Ship")->GetTransform().SetEulerAngles({0, 90, 0});
  Vec2 up = map->HeadingOnMap(90), right = map->HeadingOnMap(180);
  EXPECT_NEAR(up.y, 1, 1e-4f) << "the target's own heading points up";
  EXPECT_NEAR(right.x, 1, 1e-4f) << "a quarter turn right of it points right";
  map->worldSize = 0;  // a broken size gives no NaN
  // The point is 1 unit off centre, so dividing by the zero size would give infinity; isfinite
  // rejects that as well as NaN.
  EXPECT_TRUE(std::isfinite(map->ToMap({11, 0, 10}).x));
}

}  // namespace
