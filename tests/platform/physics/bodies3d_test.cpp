/*
 * Drives the 3D physics world step by step and compares the outcome with numbers worked out by
 * hand or with a brute-force scan. The Bodies3D fixture makes boxes and gravity-free balls; a test
 * then sets velocities or forces on them, steps the engine, and reads back transforms, velocities
 * or query hits. Driver does the same from inside the step, as a component. Tests that loop over
 * cases with a fresh world reset the engine and run SetUp again, so pointers from one case must
 * not be used in the next.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics3d_system.h"
#include "platform/physics/query_index.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/fixture.h"
#include "support/test_types.h"
#include "support/world.h"

using namespace engine;

namespace {

struct Bodies3D : testing_support::EngineTest {
  BoxCollider* Box(const std::string& name, Vec3 center, Vec3 size) {
    return testing_support::AddBox(E(), name, center, size);
  }
  // Gravity is off so that a ball moves only as the test tells it. Tests that need weight or
  // another mass set it on the returned body.
  Rigidbody* Ball(Vec3 at, float radius = 0.25f) {
    SceneObject* o = E().CreateObject("Ball");
    o->GetTransform().SetPosition(at);
    o->AddComponent<SphereCollider>()->radius = radius;
    auto* b = o->AddComponent<Rigidbody>();
    b->useGravity = false;
    return b;
  }
};

// A component that drives its body the way a vehicle's control law does:
// an impulse and a velocity set in the same physics step.
class Driver : public Component {
  ENGINE_COMPONENT(Driver, Component)
 public:
  Vec3 impulse, velocity, spin;
  void FixedUpdate() override {
    auto* b = GetComponent<Rigidbody>();
    b->AddForce(impulse, ForceMode::Impulse);
    // The order matters: this assignment would wipe out the impulse above if AddForce changed the
    // velocity on the spot. The impulse therefore has to be held back until the body is stepped.
    b->velocity = velocity;
    b->angularVelocity = spin;
  }
};
TEST_COMPONENT_TYPES(Driver);

}  // namespace

TEST_COMPONENT_TYPES(Driver);

namespace {

TEST_F(Bodies3D, ABodyDrivenIntoAWallStaysOutsideItAtAnySpeed) {
  // With steps of 0.02 the fastest ball covers 8 units in one step, far beyond a wall 3 units away
  // and 0.05 thick, so looking for overlap at the end of a step would miss it.
  const struct {
    Vec3 velocity;
    float wallThickness;
  } cases[] = {{{5, 0, 0}, 0.2f}, {{60, 0, 0}, 0.1f}, {{400, 0, 0}, 0.05f}, {{40, 0, 30}, 0.1f}, {{-80, 0, 0}, 0.1f}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << c.velocity.x << "," << c.velocity.z << " into " << c.wallThickness);
    engine.reset();
    SetUp();
    // Mirrors x, so the case that flies toward the left wall can share the checks of the others.
    float side = c.velocity.x > 0 ? 1.0f : -1.0f;
    // The wall is 200 long because the slanting ball slides 30 units along it in the second
    // simulated here and must not run off its end.
    Box("Wall", {3 * side, 0, 0}, {c.wallThickness, 4, 200});
    Rigidbody* b = Ball({0, 0, 0});
    // For the 0.2 wall this is 3 - 0.1 - 0.25 = 2.65.
    float face = 3 - c.wallThickness / 2 - 0.25f;  // where the ball's centre touches
    // Fifty steps make one second, in which even the slowest ball could travel 5 units, so every
    // case reaches its wall.
    for (int i = 0; i < 50; ++i) {
      b->velocity = c.velocity;  // pushed on every step
      E().Step(0.02f);
      float x = b->GetTransform().Position().x * side;
      ASSERT_LE(x, face + 1e-3f) << "step " << i;
    }
    EXPECT_NEAR(b->GetTransform().Position().x * side, face, 1e-2f);
    EXPECT_LE(b->velocity.x * side, 1e-4f) << "no velocity left into the wall";
    EXPECT_NEAR(b->velocity.z, c.velocity.z, 1e-3f) << "along the wall is kept";
  }
}

TEST_F(Bodies3D, AnImpulseAndAVelocitySetInTheSameStepBothCount) {
  Rigidbody* b = Ball({0, 0, 0});
  b->mass = 2;
  auto* d = b->Owner().AddComponent<Driver>();
  d->velocity = {0, 0, 3};
  d->impulse = {0, -4, 0};  // 2 units a second down, mass 2
  E().Step(0.02f);          // the driver starts before the frame's fixed step
  EXPECT_NEAR(b->velocity.z, 3, 1e-5f);
  // An impulse of -4 on mass 2 changes the velocity by -2. The driver sets y to 0 in the same
  // step, and that must not cancel it.
  EXPECT_NEAR(b->velocity.y, -2, 1e-5f);
  EXPECT_NEAR(b->GetTransform().Position().z, 3 * 0.02f, 1e-5f);
}

TEST_F(Bodies3D, AForceAtAPointPushesAndTurns) {
  // The spin is the cross product of point and force. For the first row, (0, 1, 0) x (1, 0, 0) =
  // (0, 0, -1). A push through the centre, as in the last row, gives none.
  const struct {
    Vec3 point, force;
    Vec3 spinAxis;  // sign of the angular velocity after an impulse
  } cases[] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
               {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
               {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
               {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}};
  for (auto c : cases) {
    engine.reset();
    SetUp();
    Rigidbody* b = Ball({0, 0, 0});
    // Drag would take a little off the spin during the step, more than the tolerance of 1e-5
    // allows.
    b->angularDrag = 0;
    b->AddForceAtPosition(c.force, c.point, ForceMode::Impulse);
    E().Step(0.02f);
    EXPECT_NEAR(b->velocity.x, c.force.x, 1e-5f);
    EXPECT_NEAR(b->velocity.z, c.force.z, 1e-5f);
    EXPECT_NEAR(b->angularVelocity.x, c.spinAxis.x, 1e-5f);
    EXPECT_NEAR(b->angularVelocity.y, c.spinAxis.y, 1e-5f);
    EXPECT_NEAR(b->angularVelocity.z, c.spinAxis.z, 1e-5f);
  }
}

TEST_F(Bodies3D, LayersSetApartInTheMatrixDoNotMeet) {
  Box("Floor", {0, -0.5f, 0}, {10, 1, 10})->Owner().SetLayer(3);
  Rigidbody* falls = Ball({-2, 1, 0});
  falls->useGravity = true;
  falls->Owner().SetLayer(5);
  // This ball keeps its default layer and shows that the floor is still solid for everything that
  // was not set apart.
  Rigidbody* rests = Ball({2, 1, 0});
  rests->useGravity = true;
  Physics::IgnoreLayerCollision(5, 3);
  // Asked with the layers the other way round: the matrix is symmetric.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 5));
  Frames(60, 0.02f);
  EXPECT_LT(falls->GetTransform().Position().y, -1) << "passes through the floor";
  EXPECT_NEAR(rests->GetTransform().Position().y, 0.25f, 1e-3f);
}

// The same questions are put to the physics queries and to a plain loop over all colliders, and
// the answers must agree. The loop is slow but has no index that could lose a collider.
TEST_F(Bodies3D, IndexedQueriesAgreeWithAScanOfEveryCollider) {
  // The fixed seed makes each run ask the same questions, so a failing query number can be
  // reproduced. One more draw anywhere shifts all the random values after it.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-30, 30), size(0.2f, 4);
  std::vector<Collider*> all;
  for (int i = 0; i < 400; ++i) {
    SceneObject* o = E().CreateObject("C" + std::to_string(i));
    o->GetTransform().SetPosition({pos(rng), pos(rng) * 0.2f, pos(rng)});
    if (i % 3 == 0) {
      o->AddComponent<SphereCollider>()->radius = size(rng) / 2;
    } else {
      auto* b = o->AddComponent<BoxCollider>();
      b->size = {size(rng), size(rng), size(rng)};
      // Some boxes are turned, so their bounds in the world are wider than their sides.
      if (i % 5 == 0) o->GetTransform().SetRotation(Quat::Euler(0, pos(rng) * 6, 0));
    }
    all.push_back(o->GetComponent<Collider>());
  }
  // One collider far larger than the rest, which an index sized for small ones could easily
  // mishandle.
  all.push_back(Box("Huge", {0, -50, 0}, {500, 1, 500}));
  for (int q = 0; q < 300; ++q) {
    Vec3 o{pos(rng), pos(rng) * 0.3f, pos(rng)}, d{pos(rng), pos(rng) * 0.3f, pos(rng)};
    d = d.Normalized();
    // Odd queries are thin rays, even ones sweep a sphere of radius 0.4.
    float radius = q % 2 ? 0.0f : 0.4f;
    float best = kInfinity;
    // Stays infinite when nothing is hit, which is how the scan says that there was no hit.
    for (Collider* c : all) {
      float dist;
      Vec3 n;
      if (RaycastShape(c->WorldShape(), o, d, 80, radius, dist, n)) best = std::min(best, dist);
    }
    RaycastHit hit;
    bool found = radius > 0 ? Physics::SphereCast(Ray{o, d}, radius, hit, 80) : Physics::Raycast(Ray{o, d}, 80, hit);
    ASSERT_EQ(found, best < kInfinity) << "query " << q;
    if (found) {
      ASSERT_NEAR(hit.distance, best, 1e-4f) << "query " << q;
    }
    size_t overlapping = 0;
    for (Collider* c : all) {
      Manifold3D m;
      // Collide returns whether the shapes touch, and each true adds 1 to the count.
      overlapping += Collide(Shape3D::Sphere(o, 3), c->WorldShape(), m);
    }
    ASSERT_EQ(Physics::OverlapSphere(o, 3).size(), overlapping) << "query " << q;
  }
}

// A query between steps may still see the old place of a moved collider. The test goes through
// three ways to bring it up to date: Moved for one collider, SyncTransforms for all, and the next
// step.
TEST_F(Bodies3D, QueriesSeeAColliderMovedInTheSamePhaseOnceTold) {
  auto* box = Box("Box", {0, 0, 10}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, hit));
  box->GetTransform().SetPosition({0, 0, 40});
  E().GetSystem<Physics3DSystem>()->Moved(*box);
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, hit));
  // The box is 1 deep, so its near face lies half a unit before its centre: 40 - 0.5.
  EXPECT_FLOAT_EQ(hit.distance, 39.5f);
  box->GetTransform().SetPosition({0, 0, 20});
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, hit));
  EXPECT_FLOAT_EQ(hit.distance, 19.5f);
  box->GetTransform().SetPosition({0, 0, 30});
  E().Step(0.02f);
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, hit));
  EXPECT_FLOAT_EQ(hit.distance, 29.5f) << "a new frame sees every move";
}

}  // namespace
