/*
 * Builds small scenes from box colliders, puts agents on them and steps the engine at 1/60 s,
 * checking where the agents go, how near they come to walls and walkers, and what they report.
 * Most checks sample positions after every step, so a brief overlap fails even when the end state
 * is right. The fixture supplies the engine and helpers that add geometry and agents; a scene is
 * complete before a destination is given. Tests that loop over cases replace the engine for each
 * one, which makes object pointers from the previous case invalid. The mesh cache is the
 * exception, as it outlives an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/anim/animator.h"
#include "platform/character/character_controller.h"
#include "platform/navigation/navigation_system.h"
#include "platform/packages/nav_mesh_agent.h"
#include "platform/packages/pedestrian.h"
#include "platform/packages/population_generator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/fixture.h"
#include "support/world.h"

using namespace engine;

namespace {

struct Navigation : testing_support::EngineTest {
  BoxCollider* Box(const std::string& name, Vec3 center, Vec3 size) {
    return testing_support::AddBox(E(), name, center, size);
  }
  // A 20 m floor with a wall across the middle, open only at its far end.
  void Room() {
    // Centred at -0.5 and 1 m thick, so its top lies at y = 0, the height used for agents and
    // goals in this room.
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("Wall", {-2, 1, 0}, {16, 2, 0.4f});  // from x -10 to 6; the gap is x 6..10
  }
  NavMeshAgent* Agent(const std::string& name, Vec3 at) {
    SceneObject* o = E().CreateObject(name);
    o->GetTransform().SetPosition(at);
    return o->AddComponent<NavMeshAgent>();
  }
  // Looks the system up through the current engine on each call, so it stays right after a test
  // has replaced the engine. The lookup is dereferenced unchecked: the system must exist.
  NavigationSystem& Nav() { return *E().GetSystem<NavigationSystem>(); }
};

TEST_F(Navigation, APathGoesAroundTheWallThroughTheGap) {
  Room();
  const NavMesh* mesh = Nav().Mesh();
  ASSERT_NE(mesh, nullptr);
  std::vector<Vec3> corners;
  // Start and goal share x = -5, where the wall stands, so the straight line between them is
  // blocked and only a detour past x = 6 joins them.
  ASSERT_TRUE(mesh->FindPath({-5, 0, -5}, {-5, 0, 5}, corners));
  // Start, goal and at least one turn between them make three.
  ASSERT_GE(corners.size(), 3u) << "straightened, but it must turn at the gap";
  bool throughGap = false;
  for (Vec3 c : corners) throughGap |= c.x > 6;
  EXPECT_TRUE(throughGap);
  EXPECT_NEAR(corners.front().x, -5, 0.2f);
  EXPECT_NEAR(corners.back().z, 5, 0.2f);
  for (Vec3 c : corners) EXPECT_NEAR(c.y, 0, 0.25f) << "on the floor";
}

// A walker's feet are on the floor, not a cell of the mesh's grid above
// it: people who follow the doctor would hover.
TEST_F(Navigation, AnAgentsFeetStayOnTheFloor) {
  struct Case {
    const char* what;
    float bottom, top;  // of the floor
  };
  const Case cases[] = {
      {"the ground at 0", -1, 0},
      {"a raised floor", 0.2f, 0.5f},
      {"a thin floor, its bottom at 0", 0, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an empty world, or the floors of earlier cases would pile up under the
    // agent.
    engine.reset();
    SetUp();
    // Centre and thickness come from the two faces: bottom 0.2 and top 0.5 give a centre of 0.35
    // and a thickness of 0.3.
    Box("Floor", {0, (c.bottom + c.top) / 2, 0}, {20, c.top - c.bottom, 20});
    auto* a = Agent("Agent", {-5, c.top, -5});
    ASSERT_TRUE(a->SetDestination({5, c.top, 5}));
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 60 * 3; ++i) {
      E().Step(1 / 60.0f);
      const float y = a->GetTransform().Position().y;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    }
    // Without this an agent that never left its starting height would pass both height checks
    // below.
    EXPECT_GT((a->GetTransform().Position() - Vec3{-5, c.top, -5}).Length(), 3) << "it walked";
    EXPECT_NEAR(lowest, c.top, 0.02f);
    EXPECT_NEAR(highest, c.top, 0.02f);
  }
}

TEST_F(Navigation, AnAgentReachesItsGoalAroundAnObstacleAndStopsAtItsStoppingDistance) {
  const float stops[] = {0.0f, 1.5f};
  for (float stop : stops) {
    SCOPED_TRACE(stop);
    engine.reset();
    SetUp();
    Room();
    auto* a = Agent("Agent", {-5, 0, -5});
    a->speed = 3;
    a->stoppingDistance = stop;
    ASSERT_TRUE(a->SetDestination({-5, 0, 5}));
    float closest = 1e9f;
    // At most 20 simulated seconds; the loop ends early on arrival, and the assertion after it
    // tells arrival from running out of time.
    for (int i = 0; i < 60 * 20 && !a->Arrived(); ++i) {
      E().Step(1 / 60.0f);
      Vec3 p = a->GetTransform().Position();
      // The wall reaches x = 6 and is 0.2 thick on either side of z = 0. An agent of radius 0.3
      // must keep its centre 0.5 away; 0.49 leaves 1 cm of slack. Beyond x = 5.7 the check is off,
      // since there the agent is rounding the wall's end.
      ASSERT_FALSE(p.x < 6 - 0.3f && std::fabs(p.z) < 0.2f + 0.29f) << "walked into the wall at " << p.x;
      closest = std::min(closest, std::hypot(p.x + 5, p.z - 5));
    }
    ASSERT_TRUE(a->Arrived());
    Vec3 p = a->GetTransform().Position();
    float d = std::hypot(p.x + 5, p.z - 5);
    // A stopping distance of 0 cannot be met exactly, so 5 cm is the least allowance: the limits
    // are 0.051 for 0 and 1.501 for 1.5.
    EXPECT_LE(d, std::max(stop, 0.05f) + 1e-3f);
    // Only bites for 1.5, where d must be at least 1.3; for 0 the bound is negative and holds
    // trivially.
    EXPECT_GE(d, stop - 0.2f) << "stops near the stopping distance, not at the goal";
    Frames(60);
    EXPECT_LT((a->GetTransform().Position() - p).Length(), 0.05f) << "stays stopped";
    EXPECT_EQ(a->Velocity(), Vec3{});
  }
}

TEST_F(Navigation, AnAgentToldItsGoalEveryFrameStaysAtItsStoppingDistance) {
  // A follower is told where its target stands every frame: once it has
  // stopped short of it, it stays there instead of creeping on into it, and
  // sets off again when the target moves away.
  Room();
  auto* a = Agent("Agent", {-5, 0, -5});
  a->speed = 3;
  a->acceleration = 10;
  a->stoppingDistance = 1.3f;
  Vec3 goal{-5, 0, 5};
  for (int i = 0; i < 60 * 20; ++i) {
    // Must succeed on every frame, also when the agent already stands within its stopping distance
    // of this goal.
    ASSERT_TRUE(a->SetDestination(goal));
    E().Step(1 / 60.0f);
  }
  Vec3 p = a->GetTransform().Position();
  EXPECT_TRUE(a->Arrived());
  EXPECT_NEAR(std::hypot(p.x - goal.x, p.z - goal.z), 1.3f, 0.1f);
  // Moves the goal 3 m further along z, so the gap grows from about 1.3 to 4.3 and the agent has
  // to walk about 3 m to close it again.
  goal = {-5, 0, 8};
  for (int i = 0; i < 60 * 3; ++i) {
    ASSERT_TRUE(a->SetDestination(goal));
    E().Step(1 / 60.0f);
  }
  p = a->GetTransform().Position();
  EXPECT_NEAR(std::hypot(p.x - goal.x, p.z - goal.z), 1.3f, 0.1f) << "went on after it";
}

TEST_F(Navigation, AgentsWalkingAtEachOtherPassWithoutOverlapping) {
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto* a = Agent("A", {-5, 0, 0});
  // The 5 cm offset keeps the meeting from being perfectly symmetric, so there is a side to pass
  // on.
  auto* b = Agent("B", {5, 0, 0.05f});
  a->SetDestination({5, 0, 0});
  b->SetDestination({-5, 0, 0});
  float nearest = 1e9f;
  for (int i = 0; i < 60 * 8; ++i) {
    E().Step(1 / 60.0f);
    nearest = std::min(nearest, (a->GetTransform().Position() - b->GetTransform().Position()).Length());
  }
  EXPECT_GT(nearest, 0.45f) << "two radii of 0.3, a little squeeze allowed";
  EXPECT_LT(a->RemainingDistance(), 0.5f);
  EXPECT_LT(b->RemainingDistance(), 0.5f);
}

TEST_F(Navigation, AgentsSteerRoundWalkersThatAreNotAgents) {
  // An agent walks across the room through the spot where a walker stands:
  // a character controller (the doctor) or a person held by a kinematic
  // body. It goes round, never into it, and still arrives.
  enum Kind { kController, kKinematicPerson };
  for (Kind kind : {kController, kKinematicPerson}) {
    SCOPED_TRACE(kind == kController ? "controller" : "kinematic person");
    engine.reset();
    SetUp();
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject* w = E().CreateObject("Walker");
    w->GetTransform().SetPosition({0, 0, 0.05f});
    if (kind == kController) {
      w->AddComponent<CharacterController>()->readInput = false;
    } else {
      auto* c = w->AddComponent<CapsuleCollider>();
      c->radius = 0.3f;
      c->height = 1.8f;
      // Half the height of 1.8, which puts the capsule's bottom at the object's origin, level with
      // the floor.
      c->center = {0, 0.9f, 0};
      // Kinematic, so gravity and contacts do not move the person and the agent has to do all the
      // avoiding.
      w->AddComponent<Rigidbody>()->isKinematic = true;
    }
    auto* a = Agent("A", {-5, 0, 0});
    a->speed = 2.5f;
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    float nearest = 1e9f;
    for (int i = 0; i < 60 * 8; ++i) {
      E().Step(1 / 60.0f);
      Vec3 d = a->GetTransform().Position() - w->GetTransform().Position();
      // Measured across the floor only, so a difference in height cannot pass for clearance.
      nearest = std::min(nearest, std::hypot(d.x, d.z));
    }
    // Exactly one: the walker is counted, the agent itself is not.
    EXPECT_EQ(Nav().ObstacleCount(), 1u);
    EXPECT_GT(nearest, 0.5f) << "two radii of 0.3, a little squeeze allowed";
    EXPECT_LT(a->RemainingDistance(), 0.5f);
    w->SetActive(false);
    Frames(2);
    EXPECT_EQ(Nav().ObstacleCount(), 0u) << "a walker switched off leaves the crowd";
  }
}

TEST_F(Navigation, AFollowerStepsAsideForAWalkerComingAtIt) {
  // A walker (the doctor) walks straight at an agent standing in its way
  // and on past it: the agent, told to stay where it is, gives way.
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject* w = E().CreateObject("Walker");
  w->GetTransform().SetPosition({-4, 0, 0});
  auto* walker = w->AddComponent<CharacterController>();
  walker->readInput = false;
  walker->walkSpeed = 1.5f;
  auto* a = Agent("A", {0, 0, 0.02f});
  a->speed = 2.5f;
  a->acceleration = 10;
  walker->SetMoveInput({0.5f, 0, 0});
  float nearest = 1e9f;
  for (int i = 0; i < 60 * 8; ++i) {
    // The goal is the agent's own starting spot, given again every frame, so it has to yield
    // although it is constantly told to stand there.
    a->SetDestination({0, 0, 0.02f});
    E().Step(1 / 60.0f);
    Vec3 d = a->GetTransform().Position() - w->GetTransform().Position();
    nearest = std::min(nearest, std::hypot(d.x, d.z));
  }
  // From -4 to beyond 2 is over 6 m in 8 s, which a walker blocked by the agent would not cover.
  EXPECT_GT(w->GetTransform().Position().x, 2) << "the walker got past";
  EXPECT_GT(nearest, 0.45f) << "never inside each other";
}

TEST_F(Navigation, TheMeshIsBuiltOnceForTheSameGeometry) {
  // The cache is shared between engines, so meshes left by earlier tests are dropped first. Builds
  // are then compared with a count taken after the first mesh, not with an absolute number.
  NavigationSystem::ClearCache();
  Room();
  ASSERT_NE(Nav().Mesh(), nullptr);
  int builds = NavigationSystem::Builds();
  engine.reset();
  SetUp();
  Room();
  ASSERT_NE(Nav().Mesh(), nullptr);
  EXPECT_EQ(NavigationSystem::Builds(), builds) << "found in the cache";
  // Added after the mesh was already fetched: the next call to Mesh() has to notice the change by
  // itself.
  Box("Pillar", {0, 1, 5}, {1, 2, 1});
  ASSERT_NE(Nav().Mesh(), nullptr);
  EXPECT_EQ(NavigationSystem::Builds(), builds + 1) << "new geometry, new mesh";
}

TEST_F(Navigation, AnAgentTellsItsAnimatorHowFastItWalks) {
  // On the mesh and without one: walking, the animator's speed is the
  // agent's speed across and the walk state plays; stopped, it is 0 and the
  // character stands idle. Without a parameter name nothing is written.
  struct Case {
    bool mesh;
    const char* parameter;
  };
  const Case cases[] = {{true, "Speed"}, {false, "Speed"}, {true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mesh ? "mesh " : "no mesh ") + c.parameter);
    std::string dir = testing_support::TempDir("agent-anim");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the engine below reads its assets directory.
    std::ofstream(dir + "/gait.assets.json") << R"({"assets": [{"kind": "animatorController", "name": "Gait",
      "parameters": [{"name": "Speed", "type": "float", "default": 0}],
      "states": [{"name": "Idle"}, {"name": "Walk"}],
      "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]}]})";
    // The engine is made here instead of by SetUp because it needs this case's assets directory.
    EngineOptions o;
    o.memorySettings = true;
    o.assetsDir = dir;
    o.echoLog = false;
    engine = std::make_unique<Engine>(o);
    // The text carries its own trailing comma, so the objects array stays valid JSON with the
    // floor and without it.
    std::string floor = c.mesh ? R"({"name": "Floor", "position": [0, -0.5, 0],
      "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},)"
                               : "";
    // With acceleration 100 the agent reaches its speed of 2 in 0.02 s, so the animator can be
    // compared with the full speed after one second.
    ASSERT_TRUE(LoadSceneText(R"({"name": "T", "assets": ["gait.assets.json"], "objects": [)" + floor +
                              R"({"name": "Kid", "position": [-5, 0, 0], "components": [
        {"type": "Animator", "controller": "Gait"},
        {"type": "NavMeshAgent", "speed": 2, "acceleration": 100, "speedParameter": ")" +
                              c.parameter + R"("}]}]})"));
    auto* a = At("/Kid").GetComponent<Animator>();
    auto* agent = At("/Kid").GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    Frames(60);
    if (*c.parameter) {
      EXPECT_NEAR(a->GetFloat("Speed"), 2, 0.05f);
      EXPECT_EQ(a->CurrentStateName(), "Walk");
    } else {
      EXPECT_EQ(a->GetFloat("Speed"), 0);
      EXPECT_EQ(a->CurrentStateName(), "Idle");
    }
    if (*c.parameter) {
      // Switched off mid-stride (a staged follower), it stops walking.
      agent->SetEnabled(false);
      Frames(30);
      EXPECT_EQ(a->GetFloat("Speed"), 0);
      EXPECT_EQ(a->CurrentStateName(), "Idle");
      agent->SetEnabled(true);
    }
    // About 8 of the 10 m remain after the first second, 4 s of walking at speed 2, so 6 s is
    // enough. No new destination is given: the old one has to survive the agent being switched off
    // and on.
    Frames(60 * 6);
    EXPECT_NEAR(agent->GetTransform().Position().x, 5, 0.1f) << "arrived";
    EXPECT_EQ(a->GetFloat("Speed"), 0);
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    EXPECT_EQ(Errors(), 0u) << LastError();
  }
}

TEST_F(Navigation, WithoutStaticGeometryAgentsWalkStraight) {
  auto* a = Agent("A", {0, 0, 0});
  a->speed = 2;
  EXPECT_TRUE(a->SetDestination({4, 3, 0}));
  Frames(60);
  // The goal's height must not slow the walk: one second at speed 2 gives x = 2, whereas heading
  // up the 3-4-5 slope would give only 1.6.
  EXPECT_NEAR(a->GetTransform().Position().x, 2, 0.05f);
  EXPECT_EQ(a->GetTransform().Position().y, 0) << "y stays";
}

TEST_F(Navigation, ADestinationOffTheMeshIsRefused) {
  Room();
  auto* a = Agent("A", {-5, 0, -5});
  // The floor ends at 10 m, far short of this goal. A refusal must also leave the agent without a
  // path.
  EXPECT_FALSE(a->SetDestination({100, 0, 100}));
  EXPECT_FALSE(a->HasPath());
}

TEST_F(Navigation, ACrowdStandsOnTheMeshAndStrollsAroundWithoutEnteringWalls) {
  Box("Floor", {0, -0.5f, 0}, {30, 1, 30});
  Box("Block", {0, 1, 0}, {4, 2, 4});  // the generator's centre is inside it
  SceneObject* tmpl = E().CreateObject("Walker");
  // Kept inactive so that the template does not stroll about itself; only the spawned people are
  // checked.
  tmpl->SetActive(false);
  tmpl->AddComponent<NavMeshAgent>()->speed = 2;
  tmpl->AddComponent<Pedestrian>()->wanderRadius = 6;
  SceneObject* gen = E().CreateObject("Crowd");
  auto* g = gen->AddComponent<PopulationGenerator>();
  g->pedestrianTemplate = tmpl;
  g->count = 12;
  // The block reaches 2 m from the centre, so much of this 3 m circle lies inside it and many
  // picks need moving onto the mesh.
  g->radius = 3;
  g->Generate();
  // Tests the centre point only and ignores height, so standing on top of the block counts as
  // being in it too.
  auto inBlock = [](Vec3 p) { return std::fabs(p.x) < 2 && std::fabs(p.z) < 2; };
  std::vector<Vec3> start;
  for (SceneObject* p : g->Spawned()) {
    start.push_back(p->GetTransform().Position());
    EXPECT_FALSE(inBlock(start.back())) << "placed on the mesh, not in the block";
  }
  for (int i = 0; i < 60 * 6; ++i) {
    E().Step(1 / 60.0f);
    for (SceneObject* p : g->Spawned()) ASSERT_FALSE(inBlock(p->GetTransform().Position())) << "frame " << i;
  }
  int moved = 0;
  auto now = g->Spawned();
  // Pairs people with their starts by index, which relies on Spawned() keeping its order. It
  // measures net displacement, so someone who strolled back to the start counts as unmoved; asking
  // for 10 of 12 allows for that.
  for (size_t i = 0; i < now.size(); ++i) moved += (now[i]->GetTransform().Position() - start[i]).Length() > 1;
  EXPECT_GE(moved, 10) << "they stroll";
}

}  // namespace
