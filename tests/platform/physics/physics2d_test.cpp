/*
 * Checks the 2D physics world: which contacts are reported and in what order, how bodies move, and
 * what rays and point queries find. World2D builds boxes that each carry a Probe2D, and the probes
 * write every callback to one shared log. A test places objects, runs whole fixed steps, then
 * takes the log and compares it line by line. TakeLog also empties the log, so each comparison
 * covers just the calls since the last one. Tests that loop over cases in one world destroy their
 * objects and run another step, which keeps late exits out of the next case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "contact_probe.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "support/fixture.h"

using namespace engine;
using physics_test::Calls;
using physics_test::Probe2D;
using Lines = std::vector<std::string>;

namespace {

// Frames of this length hold exactly one fixed step each, which lets the tests count callbacks per
// step.
constexpr float kStep = 0.02f;

struct World2D : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    // The log is static and would otherwise still hold the lines of the test before.
    Calls().clear();
  }
  void Steps(int n) { Frames(n, kStep); }
  // The box is centred on its position and gets no body, so it stands still until the test adds
  // one. The probe is labelled with the object's name, which makes log lines read as who heard
  // what about whom.
  SceneObject* Box(const std::string& name, Vec2 pos, Vec2 size, bool trigger = false) {
    SceneObject* o = E().CreateObject(name);
    o->GetTransform().SetPosition({pos.x, pos.y, 0});
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    o->AddComponent<Probe2D>()->label = name;
    return o;
  }
  // Gravity is off unless asked for, so a dynamic body does not drift in tests about contacts.
  static Rigidbody2D* Body(SceneObject* o, RigidbodyType2D type, float gravityScale = 0) {
    auto* b = o->AddComponent<Rigidbody2D>();
    b->bodyType = type;
    b->gravityScale = gravityScale;
    return b;
  }
  static void MoveTo(SceneObject* o, Vec2 p) { o->GetTransform().SetPosition({p.x, p.y, 0}); }
  static Vec3 Pos(SceneObject* o) { return o->GetTransform().Position(); }
  static Lines TakeLog() {
    Lines l = Calls();
    Calls().clear();
    return l;
  }
};

TEST_F(World2D, TriggerEntersStaysEveryStepAndExitsInStableOrder) {
  Box("Zone", {0, 0}, {2, 2}, true);
  SceneObject* mover = Box("Mover", {5, 0}, {1, 1});
  Body(mover, RigidbodyType2D::Kinematic);
  Steps(1);
  EXPECT_EQ(TakeLog(), Lines{});
  MoveTo(mover, {0.5f, 0});
  // The step that sends the enter sends the first stay too, so two steps give one enter and two
  // stays for each side. Zone was made first and is heard first.
  Steps(2);
  EXPECT_EQ(TakeLog(), (Lines{"Zone.TriggerEnter Mover", "Mover.TriggerEnter Zone", "Zone.TriggerStay Mover",
                              "Mover.TriggerStay Zone", "Zone.TriggerStay Mover", "Mover.TriggerStay Zone"}));
  MoveTo(mover, {5, 0});
  // The exit comes in the first of these steps, and the second adds nothing.
  Steps(2);
  EXPECT_EQ(TakeLog(), (Lines{"Zone.TriggerExit Mover", "Mover.TriggerExit Zone"}));
}

TEST_F(World2D, ColliderSwitchedOffMidOverlapSendsNoStayOnlyOneExit) {
  SceneObject* zone = Box("Zone", {0, 0}, {2, 2}, true);
  SceneObject* mover = Box("Mover", {0, 0}, {1, 1});
  Body(mover, RigidbodyType2D::Kinematic);
  Steps(2);
  // Drops the enter and the stays so far; what follows starts with the overlap already known.
  TakeLog();
  zone->GetComponent<BoxCollider2D>()->SetEnabled(false);
  // Three steps rather than one, to show that the exit is not repeated and that no stay slips in
  // before it.
  Steps(3);
  EXPECT_EQ(TakeLog(), (Lines{"Zone.TriggerExit Mover", "Mover.TriggerExit Zone"}));
  zone->GetComponent<BoxCollider2D>()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(TakeLog().front(), "Zone.TriggerEnter Mover");
}

TEST_F(World2D, ZoneThatSwitchesItselfOffOnEnterFiresOnce) {
  SceneObject* zone = Box("Zone", {0, 0}, {2, 2}, true);
  // Switches the collider off while its own enter is still being delivered, when the other side
  // has not been told yet.
  zone->GetComponent<Probe2D>()->onEnter = [](Probe2D& p, Collider2D&) {
    p.GetComponent<BoxCollider2D>()->SetEnabled(false);
  };
  SceneObject* mover = Box("Mover", {0, 0}, {1, 1});
  Body(mover, RigidbodyType2D::Kinematic);
  Steps(3);
  // Both sides hear the enter; the stays of that step are dropped.
  EXPECT_EQ(TakeLog(), (Lines{"Zone.TriggerEnter Mover", "Mover.TriggerEnter Zone", "Zone.TriggerExit Mover",
                              "Mover.TriggerExit Zone"}));
}

TEST_F(World2D, DestroyedColliderSendsNothingMoreAndDestroyInsideACallbackIsSafe) {
  SceneObject* zone = Box("Zone", {0, 0}, {2, 2}, true);
  // Both objects of the pair are destroyed from inside the callback, and p is still used after the
  // first Destroy. That works because destruction waits for the end of the frame.
  zone->GetComponent<Probe2D>()->onEnter = [](Probe2D& p, Collider2D& other) {
    p.GetEngine().Destroy(&other.Owner());
    p.GetEngine().Destroy(&p.Owner());
  };
  SceneObject* mover = Box("Mover", {0, 0}, {1, 1});
  Body(mover, RigidbodyType2D::Kinematic);
  // Overlaps the mover, so this pair would have reported an enter of its own. Against Zone it
  // makes no contact, since neither of them has a body.
  Box("Other", {0.2f, 0}, {1, 1}, true);
  E().Step(3 * kStep);  // three fixed steps in one frame: the destroy waits for its end
  // Both sides hear the enter that destroyed them; nothing follows, not even
  // for the pair of the destroyed mover and Other, which is left alone.
  EXPECT_EQ(TakeLog(), (Lines{"Zone.TriggerEnter Mover", "Mover.TriggerEnter Zone"}));
  // The objects are gone by now, and no late exit may turn up for them.
  Steps(2);
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_EQ(Find("/Zone"), nullptr);
  EXPECT_NE(Find("/Other"), nullptr);
}

TEST_F(World2D, SceneTornDownInsideACallbackEndsItsContactsSafely) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Level", "objects": [
    {"name": "Mover", "components": [{"type": "Rigidbody2D", "bodyType": "kinematic"},
                                     {"type": "BoxCollider2D", "size": [1, 1]}]},
    {"name": "Zone2", "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}]}]})"));
  SceneObject* keeper = E().CreateObject("Keeper");
  // Keeps this object alive when its own callback unloads the level that holds the mover.
  E().DontDestroyOnLoad(keeper);
  keeper->AddComponent<BoxCollider2D>()->size = {1, 1};
  keeper->GetComponent<BoxCollider2D>()->isTrigger = true;
  keeper->AddComponent<Probe2D>()->label = "Keeper";
  keeper->GetComponent<Probe2D>()->onEnter = [](Probe2D& p, Collider2D&) { p.GetEngine().Scenes().UnloadActive(); };
  Steps(3);
  // The mover has no probe, so Keeper alone can write to the log. A single line means that neither
  // a stay nor an exit followed for the collider that was torn down.
  EXPECT_EQ(TakeLog(), (Lines{"Keeper.TriggerEnter Mover"}));
  EXPECT_EQ(Find("/Mover"), nullptr);
}

// The body types count only where the matching flag is set; without a body the Static given is a
// filler.
struct PairCase {
  const char* name;
  bool hasBodyA;
  RigidbodyType2D a;
  bool hasBodyB;
  RigidbodyType2D b;
  bool contact;
};

TEST_F(World2D, ContactPairsNeedABodyThatCanMove) {
  using T = RigidbodyType2D;
  // The rule behind the table: at least one side needs a kinematic or dynamic body. A static body
  // is no better than none.
  const PairCase cases[] = {
      {"kinematic vs no body", true, T::Kinematic, false, T::Static, true},
      {"kinematic vs static body", true, T::Kinematic, true, T::Static, true},
      {"kinematic vs kinematic", true, T::Kinematic, true, T::Kinematic, true},
      {"dynamic vs no body", true, T::Dynamic, false, T::Static, true},
      {"static body vs no body", true, T::Static, false, T::Static, false},
      {"no bodies", false, T::Static, false, T::Static, false},
  };
  float x = 0;
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* tool = Box("Tool", {x, 0}, {1, 1});
    // Both boxes are 1 wide and stand half a unit apart, so they overlap by 0.5.
    SceneObject* tooth = Box("Tooth", {x + 0.5f, 0}, {1, 1});
    if (c.hasBodyA) Body(tool, c.a);
    if (c.hasBodyB) Body(tooth, c.b);
    Steps(1);
    Lines log = TakeLog();
    // Tool was made first and so hears first. The test for an empty log must come before front(),
    // which is undefined on an empty vector.
    bool entered = !log.empty() && log.front() == "Tool.CollisionEnter Tooth";
    EXPECT_EQ(entered, c.contact);
    E().Destroy(tool);
    E().Destroy(tooth);
    // Lets the destroyed pair leave the world; any lines this step adds are thrown away.
    Steps(1);
    TakeLog();
    x += 10;
  }
}

TEST_F(World2D, KinematicToolDraggedOntoStaticToothGetsCollisionEnterAndNeitherMoves) {
  SceneObject* tooth = Box("Tooth", {100, 0}, {40, 40});
  SceneObject* tool = Box("Tool", {0, 0}, {20, 20});
  Body(tool, RigidbodyType2D::Kinematic);
  Steps(1);
  // The tool now spans x 75 to 95 and the tooth 80 to 120. Getting out sideways takes 15 units and
  // out through the top 25, so the contact normal lies along x.
  MoveTo(tool, {85, 5});
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Tooth.CollisionEnter Tool", "Tool.CollisionEnter Tooth", "Tooth.CollisionStay Tool",
                              "Tool.CollisionStay Tooth"}));
  // Exact positions: a kinematic body gets its contact reported but is not pushed out.
  EXPECT_EQ(Pos(tool), (Vec3{85, 5, 0}));
  EXPECT_EQ(Pos(tooth), (Vec3{100, 0, 0}));
  const Collision2D& c = tool->GetComponent<Probe2D>()->collisions.at(0);
  // Seen from the listener, collider is the other side and otherCollider its own, which is easy to
  // mix up.
  EXPECT_EQ(c.collider.Get(), tooth->GetComponent<Collider2D>());
  EXPECT_EQ(c.otherCollider.Get(), tool->GetComponent<Collider2D>());
  EXPECT_EQ(&c.OtherObject(), tooth);
  ASSERT_EQ(c.contacts.size(), 1u);
  EXPECT_EQ(c.contacts[0].normal, (Vec2{-1, 0})) << "out of the tooth toward the tool";
}

TEST_F(World2D, TouchingEdgesOverlapAndAnyGapDoesNot) {
  const struct {
    float gap;
    bool overlap;
  } cases[] = {{-0.25f, true}, {0.0f, true}, {0.001f, false}};
  for (auto c : cases) {
    SCOPED_TRACE(c.gap);
    SceneObject* a = Box("A", {0, 0}, {2, 2}, true);
    // The right edge of A is at 1 and the left edge of B at 1.5 + gap - 0.5, so gap is exactly the
    // space between them.
    SceneObject* b = Box("B", {1.5f + c.gap, 0}, {1, 1});
    Body(b, RigidbodyType2D::Kinematic);
    Steps(1);
    EXPECT_EQ(!TakeLog().empty(), c.overlap);
    E().Destroy(a);
    E().Destroy(b);
    Steps(1);
    TakeLog();
  }
}

TEST_F(World2D, FallDistanceFollowsTheIntegratorForEachGravityScale) {
  const int n = 50;
  for (float scale : {0.0f, 1.0f, 15.0f}) {
    SCOPED_TRACE(scale);
    SceneObject* drop = E().CreateObject("Drop");
    Rigidbody2D* body = Body(drop, RigidbodyType2D::Dynamic, scale);
    Steps(n);
    // Semi-implicit Euler: v_k = -g s k dt, y_n = sum of v_k dt.
    float g = 9.81f * scale;
    EXPECT_NEAR(body->velocity.y, -g * n * kStep, 1e-3f);
    // With scale 1 the sum gives 9.81 * 0.0004 * 1275, about 5.003. The smooth formula for one
    // second would give 4.905, a difference the tolerance catches.
    EXPECT_NEAR(Pos(drop).y, -g * kStep * kStep * n * (n + 1) / 2.0f, 1e-3f);
    E().Destroy(drop);
  }
}

TEST_F(World2D, ConstraintsFreezeTheirAxes) {
  using C = RigidbodyConstraints2D;
  // Each row says which motions remain. The last one frees a single axis by taking its bit out of
  // FreezeAll.
  const struct {
    C mask;
    bool movesX, movesY, turns;
  } cases[] = {
      {C::None, true, true, true},
      {C::FreezePositionX, false, true, true},
      {C::FreezePosition, false, false, true},
      {C::FreezeRotation, true, true, false},
      {C::FreezeAll & ~C::FreezePositionY, false, true, false},
  };
  for (auto c : cases) {
    SCOPED_TRACE(int(c.mask));
    SceneObject* o = E().CreateObject("Body");
    Rigidbody2D* b = Body(o, RigidbodyType2D::Dynamic, 1);
    b->constraints = c.mask;
    b->velocity = {3, 4};
    b->angularVelocity = 90;
    // Five steps are 0.1 seconds: free axes move about 0.3 in x and 0.34 in y, and the body turns
    // 9 degrees, well over the 1 degree asked for below.
    Steps(5);
    EXPECT_EQ(Pos(o).x != 0, c.movesX);
    EXPECT_EQ(Pos(o).y != 0, c.movesY);
    EXPECT_EQ(Quat::Angle(o->GetTransform().Rotation(), Quat::Identity()) > 1, c.turns);
    E().Destroy(o);
  }
}

TEST_F(World2D, DynamicBodyIsPushedOutOfStaticBoxAlongTheSmallestAxis) {
  // In the first row the crate's underside is at 1.3 - 0.5 = 0.8 while the floor's top is at 1. Up
  // is 0.2 away and either side 2.5, so it goes up to 1.5.
  const struct {
    const char* name;
    Vec2 start;
    Vec2 expected;
  } cases[] = {
      {"sunk 0.2 into the top", {0, 1.3f}, {0, 1.5f}},
      {"0.1 into the right side", {2.4f, 0}, {2.5f, 0}},
      {"0.3 into the bottom", {0, -1.2f}, {0, -1.5f}},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* floor = Box("Floor", {0, 0}, {4, 2});  // x -2..2, y -1..1
    SceneObject* crate = Box("Crate", c.start, {1, 1});
    Body(crate, RigidbodyType2D::Dynamic, 0);
    // Gravity is off, so the push is all that moves the crate, and one step has to clear the whole
    // overlap.
    Steps(1);
    EXPECT_NEAR(Pos(crate).x, c.expected.x, 1e-4f);
    EXPECT_NEAR(Pos(crate).y, c.expected.y, 1e-4f);
    E().Destroy(floor);
    E().Destroy(crate);
    Steps(1);
    TakeLog();
  }
}

TEST_F(World2D, FallingBodyComesToRestOnTheFloorWithOneCollisionEnter) {
  Box("Floor", {0, 0}, {10, 1});  // top at 0.5
  SceneObject* crate = Box("Crate", {0, 3}, {1, 1});
  Rigidbody2D* body = Body(crate, RigidbodyType2D::Dynamic, 1);
  Steps(100);
  // The floor's top at 0.5 plus half the crate's height.
  EXPECT_NEAR(Pos(crate).y, 1.0f, 1e-4f);
  EXPECT_EQ(body->velocity.y, 0) << "each push cancels the step's fall";
  Lines log = TakeLog();
  // At rest the edges just touch, and touching counts as overlap, so the contact must not flicker
  // between exit and enter on each step.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Crate.CollisionEnter Floor"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Crate.CollisionExit Floor"), 0);
}

TEST_F(World2D, NothingStepsAtTimeScaleZero) {
  Box("Zone", {0, 0}, {2, 2}, true);
  SceneObject* drop = Box("Drop", {0, 0}, {1, 1});
  Body(drop, RigidbodyType2D::Dynamic, 1);
  E().GetTime().SetTimeScale(0);
  // Frames still pass while the time scale is zero, but the overlap goes unreported until a fixed
  // step runs.
  Frames(30);
  EXPECT_EQ(Pos(drop), (Vec3{0, 0, 0}));
  EXPECT_EQ(TakeLog(), Lines{});
  E().GetTime().SetTimeScale(1);
  Steps(1);
  EXPECT_LT(Pos(drop).y, 0);
  EXPECT_EQ(TakeLog().front(), "Zone.TriggerEnter Drop");
}

TEST_F(World2D, ColliderOnAChildIsDrivenByTheParentBodyAndBothObjectsHear) {
  SceneObject* tool = E().CreateObject("Tool");
  tool->AddComponent<Probe2D>()->label = "ToolBody";
  Body(tool, RigidbodyType2D::Kinematic);
  // Tip holds the collider and its parent holds the body; Tool has no collider of its own.
  SceneObject* tip = E().CreateObject("Tip", tool);
  tip->AddComponent<BoxCollider2D>()->size = {1, 1};
  tip->AddComponent<Probe2D>()->label = "Tip";
  Box("Zone", {0, 0}, {2, 2}, true);
  Steps(1);
  // The collider's object hears first, then the body's object, then the other side. Zone hears the
  // name of the collider's object, Tip, and not that of the body.
  EXPECT_EQ(TakeLog(), (Lines{"Tip.TriggerEnter Zone", "ToolBody.TriggerEnter Zone", "Zone.TriggerEnter Tip",
                              "Tip.TriggerStay Zone", "ToolBody.TriggerStay Zone", "Zone.TriggerStay Tip"}));
  EXPECT_EQ(tip->GetComponent<Collider2D>()->AttachedRigidbody(), tool->GetComponent<Rigidbody2D>());
}

TEST_F(World2D, BoxLeftAtZeroTakesTheRectTransformSizePivotAndScale) {
  // Tooth gives no collider size and so takes the 100 by 50 rect. Its pivot is the lower left
  // corner, and the canvas doubles x, so it runs from 10 * 2 = 20 to 20 + 200 = 220.
  ASSERT_TRUE(LoadSceneText(R"({"name": "UI", "objects": [
    {"name": "Canvas", "scale": [2, 1, 1], "components": [{"type": "RectTransform"}], "children": [
      {"name": "Tooth", "position": [10, 20, 3],
       "components": [{"type": "RectTransform", "size": [100, 50], "pivot": [0, 0]},
                      {"type": "BoxCollider2D"}]},
      {"name": "Sized", "position": [0, 0, 0],
       "components": [{"type": "RectTransform", "size": [100, 50]},
                      {"type": "BoxCollider2D", "size": [10, 10], "offset": [5, 0]}]}]}]})"));
  Bounds b = Find("/Canvas/Tooth")->GetComponent<Collider2D>()->WorldBounds();
  EXPECT_EQ(b.min, (Vec3{20, 20, 3}));
  EXPECT_EQ(b.max, (Vec3{220, 70, 3}));
  Bounds s = Find("/Canvas/Sized")->GetComponent<Collider2D>()->WorldBounds();
  // A size given on the collider wins over the rect. With 10 wide and offset 5, local x runs from
  // 0 to 10, and the canvas scale makes that 0 to 20.
  EXPECT_EQ(s.min, (Vec3{0, -5, 0}));
  EXPECT_EQ(s.max, (Vec3{20, 5, 0}));
}

// Enum values are written as names in scene files, and these checks make sure that they reach the
// components as the right constants.
TEST_F(World2D, SceneFilesConfigureBodiesAndColliders) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "S", "objects": [
    {"name": "Drop", "components": [
      {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 15, "constraints": "freezePosition"},
      {"type": "CircleCollider2D", "radius": 2, "isTrigger": true}]}]})"));
  auto* body = Find("/Drop")->GetComponent<Rigidbody2D>();
  EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_EQ(body->gravityScale, 15);
  EXPECT_EQ(body->constraints, RigidbodyConstraints2D::FreezePosition);
  auto* circle = Find("/Drop")->GetComponent<CircleCollider2D>();
  EXPECT_TRUE(circle->isTrigger);
  EXPECT_EQ(circle->radius, 2);
}

TEST_F(World2D, RaycastFindsTheNearestColliderAndOverlapPointTheOldest) {
  // Far is made before Near, so a raycast that returned the first collider it came to would give
  // the wrong one.
  Box("Far", {10, 0}, {2, 2});
  Box("Near", {5, 0}, {2, 2});
  SceneObject* ball = E().CreateObject("Ball");
  MoveTo(ball, {5, 0});
  ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
  // The direction has length 2 on purpose of the checks below: distance must come out in world
  // units, 5 - 1 = 4, and fraction is that distance over the 20 allowed, not over the direction's
  // length.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->Owner().Name(), "Near");
  EXPECT_FLOAT_EQ(hit.distance, 4);
  EXPECT_FLOAT_EQ(hit.fraction, 0.2f);
  EXPECT_EQ(hit.normal, (Vec2{-1, 0}));
  // Just short of the face at 4, so the length limit has to hold.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.9f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
  // Near and Ball both cover this point, and the one made first is returned.
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0})->Owner().Name(), "Near");
  EXPECT_EQ(Physics2D::OverlapPointAll({5, 0}).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
