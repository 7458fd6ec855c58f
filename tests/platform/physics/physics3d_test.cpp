/*
 * Steps a small 3D world in steps of 0.02 seconds and compares the outcome with numbers worked out
 * by hand. The fixture gives each collider it makes a probe, and the probes write what they hear
 * into one shared list, which is emptied before each test and again whenever a test takes it.
 * Tests about forces, constraints and resting read positions and velocities back after the steps.
 * Tests about contacts compare the list, where order counts as well as content. The casts and
 * overlaps query the colliders without stepping first.
 */
#include <gtest/gtest.h>

#include "contact_probe.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "support/fixture.h"

using namespace engine;
using physics_test::Calls;
using physics_test::Probe3D;
using Lines = std::vector<std::string>;

namespace {

constexpr float kStep = 0.02f;

struct World3D : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
  }
  void Steps(int n) { Frames(n, kStep); }
  // The name is both the object's name and its probe's label, so a line reads as listener,
  // callback, other object, like "Ball.CollisionEnter Floor". The collider has no body until the
  // test adds one.
  template <class C>
  C* Make(const std::string& name, Vec3 pos) {
    SceneObject* o = E().CreateObject(name);
    o->GetTransform().SetPosition(pos);
    o->AddComponent<Probe3D>()->label = name;
    return o->AddComponent<C>();
  }
  // Empties the shared list as it copies it, so the next comparison sees just the calls made since
  // this one.
  static Lines TakeCalls() {
    Lines l = Calls();
    Calls().clear();
    return l;
  }
};

TEST_F(World3D, ConstraintMaskFreezesExactlyItsAxes) {
  using C = RigidbodyConstraints;
  const struct {
    C mask;
    bool move[3], turn[3];
  } cases[] = {
      {C::None, {true, true, true}, {true, true, true}},
      {C::FreezeAll, {false, false, false}, {false, false, false}},
      {C::FreezeAll & ~C::FreezePositionX, {true, false, false}, {false, false, false}},
      {C::FreezePositionY | C::FreezeRotationX | C::FreezeRotationZ, {true, false, true}, {false, true, false}},
  };
  // The checks below would still pass if the flags were renumbered consistently; this one pins the
  // number itself.
  EXPECT_EQ(int(C::FreezeAll & ~C::FreezePositionX), 124);
  for (auto c : cases) {
    SCOPED_TRACE(int(c.mask));
    SceneObject* o = E().CreateObject("Body");
    auto* b = o->AddComponent<Rigidbody>();
    b->constraints = c.mask;
    b->velocity = {1, 1, 1};
    // One turning axis is tried at a time, so a rotation that shows up can only come from that
    // axis. At 1 radian a second a step turns the body 0.02 radians, about 1.15 degrees, well over
    // the 0.1 that counts as turned. A frozen axis of movement must stay at exactly 0.
    for (int axis = 0; axis < 3; ++axis) {
      b->angularVelocity = {axis == 0 ? 1.0f : 0, axis == 1 ? 1.0f : 0, axis == 2 ? 1.0f : 0};
      o->GetTransform().SetPosition({});
      o->GetTransform().SetRotation(Quat::Identity());
      Steps(1);
      Vec3 p = o->GetTransform().Position();
      const float moved[3] = {p.x, p.y, p.z};
      EXPECT_EQ(moved[axis] != 0, c.move[axis]) << "axis " << axis;
      EXPECT_EQ(Quat::Angle(o->GetTransform().Rotation(), Quat::Identity()) > 0.1f, c.turn[axis]) << "axis " << axis;
    }
    E().Destroy(o);
  }
}

TEST_F(World3D, ForceModesChangeVelocityAsDocumented) {
  const struct {
    ForceMode mode;
    float expected;  // velocity x after one step, mass 2, force 10
  } cases[] = {{ForceMode::Force, 10 / 2.0f * kStep},
               {ForceMode::Acceleration, 10 * kStep},
               {ForceMode::Impulse, 10 / 2.0f},
               {ForceMode::VelocityChange, 10}};
  // With mass 2, force 10 and a step of 0.02 the modes give 0.1, 0.2, 5 and 10: the first two are
  // scaled by the step, the first and third divided by the mass. The second step adds nothing, so
  // a force is used up by the step that applies it.
  for (auto c : cases) {
    SCOPED_TRACE(int(c.mode));
    SceneObject* o = E().CreateObject("Body");
    auto* b = o->AddComponent<Rigidbody>();
    b->mass = 2;
    b->useGravity = false;
    b->AddForce({10, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(b->velocity.x, c.expected, 1e-5f);
    Steps(1);
    EXPECT_NEAR(b->velocity.x, c.expected, 1e-5f) << "forces last one step";
    E().Destroy(o);
  }
}

TEST_F(World3D, SphereFallsOntoAStaticBoxAndRestsWithCollisionEnter) {
  auto* floor = Make<BoxCollider>("Floor", {0, -0.5f, 0});
  floor->size = {10, 1, 10};
  auto* ball = Make<SphereCollider>("Ball", {0.3f, 2, 0});
  auto* body = ball->Owner().AddComponent<Rigidbody>();
  // The floor's top is at y 0 and the ball rests with its centre one radius, 0.5, above it. 100
  // steps are 2 seconds, time to fall the 1.5 and settle. Each side must hear enter exactly once
  // although the contact goes on.
  Steps(100);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 1e-4f);
  EXPECT_NEAR(ball->GetTransform().Position().x, 0.3f, 1e-6f);
  EXPECT_EQ(body->velocity.y, 0);
  Lines calls = TakeCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Ball.CollisionEnter Floor"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Floor.CollisionEnter Ball"), 1);
}

TEST_F(World3D, KinematicBodyMovesOnlyByItsTransformAndTriggersItsZone) {
  auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
  zone->isTrigger = true;
  zone->size = {2, 2, 2};
  auto* doctor = Make<CapsuleCollider>("Doctor", {0, 0, 5});
  auto* body = doctor->Owner().AddComponent<Rigidbody>();
  body->isKinematic = true;
  // If this velocity counted, three steps of 2 units each would carry the body from z 5 to z -1,
  // right through the zone.
  body->velocity = {0, 0, -100};
  Steps(3);
  EXPECT_EQ(doctor->GetTransform().Position(), (Vec3{0, 0, 5}));
  EXPECT_EQ(TakeCalls(), Lines{});
  doctor->GetTransform().SetPosition({0, 0, 1.4f});  // capsule radius 0.5 reaches z 0.9
  Steps(1);
  // The zone ends at z 1, so the overlap is 0.1. Both sides hear enter and stay in the same step,
  // and the zone, created first, is told first.
  EXPECT_EQ(TakeCalls(), (Lines{"Zone.TriggerEnter Doctor", "Doctor.TriggerEnter Zone", "Zone.TriggerStay Doctor",
                                "Doctor.TriggerStay Zone"}));
}

TEST_F(World3D, EventsKeepCreationOrderAfterCollidersLeaveAndRejoinTheWorld) {
  // Switching the oldest zone off and on moves it to the end of the world's
  // list; its events still come first.
  for (const char* name : {"A", "B", "C"}) Make<BoxCollider>(name, {0, 0, 0})->isTrigger = true;
  auto* doctor = Make<BoxCollider>("Doctor", {0, 0, 9});
  auto* body = doctor->Owner().AddComponent<Rigidbody>();
  body->isKinematic = true;
  auto* a = E().FindByPath("/A")->GetComponent<BoxCollider>();
  a->SetEnabled(false);
  // This step runs while A is off, so the world really loses the collider before it comes back.
  Steps(1);
  a->SetEnabled(true);
  doctor->GetTransform().SetPosition({0, 0, 0.5f});
  Steps(1);
  // Every enter comes before the first stay. Within each phase the pairs follow the zones'
  // creation order, and each zone hears of a pair before the doctor does.
  EXPECT_EQ(TakeCalls(),
            (Lines{"A.TriggerEnter Doctor", "Doctor.TriggerEnter A", "B.TriggerEnter Doctor", "Doctor.TriggerEnter B",
                   "C.TriggerEnter Doctor", "Doctor.TriggerEnter C", "A.TriggerStay Doctor", "Doctor.TriggerStay A",
                   "B.TriggerStay Doctor", "Doctor.TriggerStay B", "C.TriggerStay Doctor", "Doctor.TriggerStay C"}));
  doctor->GetTransform().SetPosition({0, 0, 9});
  Steps(1);
  EXPECT_EQ(TakeCalls(), (Lines{"A.TriggerExit Doctor", "Doctor.TriggerExit A", "B.TriggerExit Doctor",
                                "Doctor.TriggerExit B", "C.TriggerExit Doctor", "Doctor.TriggerExit C"}));
}

TEST_F(World3D, RaycastHitsTheNearestColliderAndSkipsSwitchedOffOnes) {
  // Created out of order, so the nearest box is neither the first nor the last one made. Box5's
  // near face is at z 4.5, which a ray of length 4.4 cannot reach.
  for (float z : {15.0f, 5.0f, 10.0f}) Make<BoxCollider>("Box" + std::to_string(int(z)), {0, 0, z});
  Ray ray{{0, 0, 0}, {0, 0, 1}};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, 100, hit));
  EXPECT_EQ(hit.collider->Owner().Name(), "Box5");
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_EQ(hit.point, (Vec3{0, 0, 4.5f}));
  EXPECT_EQ(hit.normal, (Vec3{0, 0, -1}));
  EXPECT_FALSE(Physics::Raycast(ray, 4.4f, hit));
  E().FindByPath("/Box5")->GetComponent<Collider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(ray, 100, hit));
  EXPECT_EQ(hit.collider->Owner().Name(), "Box10");
  // A ray that starts inside a collider passes through it.
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 10}, {0, 0, 1}}, 100, hit));
  EXPECT_EQ(hit.collider->Owner().Name(), "Box15");
}

TEST_F(World3D, ShapesAndCastsAgreeOnSurfaces) {
  Make<SphereCollider>("Ball", {0, 0, 10})->radius = 1;
  auto* pill = Make<CapsuleCollider>("Pill", {5, 0, 10});
  pill->direction = 0;  // along x: from 4 to 6, radius 0.5
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, hit));
  EXPECT_NEAR(hit.distance, 9, 1e-5f);
  ASSERT_TRUE(Physics::Raycast(Ray{{10, 0, 10}, {-1, 0, 0}}, 100, hit));
  EXPECT_EQ(hit.collider->Owner().Name(), "Pill");
  EXPECT_NEAR(hit.distance, 4, 1e-5f);
  EXPECT_NEAR(hit.normal.x, 1, 1e-5f);
  // A thin ray passing 1.2 beside the ball misses; a sphere of 0.5 does not.
  Ray beside{{1.2f, 0, 0}, {0, 0, 1}};
  EXPECT_FALSE(Physics::Raycast(beside, 100, hit));
  ASSERT_TRUE(Physics::SphereCast(beside, 0.5f, hit, 100));
  EXPECT_EQ(hit.collider->Owner().Name(), "Ball");
  EXPECT_NEAR((hit.point - Vec3{0, 0, 10}).Length(), 1, 1e-4f) << "on the ball's surface";
  Bounds b = pill->WorldBounds();
  EXPECT_EQ(b.min, (Vec3{4, -0.5f, 9.5f}));
  EXPECT_EQ(b.max, (Vec3{6, 0.5f, 10.5f}));
  // From x 2.6 the pill's end at x 4 is 1.4 away and the ball's surface at x 1 is 1.6 away: a
  // radius of 1.45 reaches the pill alone, 1.6 both.
  EXPECT_EQ(Physics::OverlapSphere({2.6f, 0, 10}, 1.45f).size(), 1u);
  EXPECT_EQ(Physics::OverlapSphere({2.6f, 0, 10}, 1.6f).size(), 2u);
}

TEST_F(World3D, CameraRayThroughTheScreenCentreHitsWhatItLooksAt) {
  SceneObject* cam = E().CreateObject("Camera");
  cam->AddComponent<Camera>();
  Make<BoxCollider>("Target", {0, 0, 8});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(cam->GetComponent<Camera>()->ScreenPointToRay({640, 360}), 100, hit));
  EXPECT_EQ(hit.collider->Owner().Name(), "Target");
  // The target's near face is at z 7.5, so this also pins the ray's start to the camera's own
  // position.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
}

}  // namespace
