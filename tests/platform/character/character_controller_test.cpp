/*
 * Walks a character through small worlds made of boxes and checks where its feet end up, how fast
 * it moves and whether it is grounded. A typical test builds the world, sets a move input once,
 * steps the engine and reads the result; the camera test feeds the virtual axes instead.
 * Table-driven tests call Fresh for each case, which resets the engine, so the settings, boxes and
 * walker have to be set up again after it and no pointer may be kept across it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "walking_world.h"

using namespace engine;
using walking_test::WalkingWorld;

namespace {

TEST_F(WalkingWorld, WalkingIntoAWallStopsAtItFromEveryAngle) {
  // A thin wall across x = 3; the character walks at it from several
  // angles, at 10 and 60 frames a second, and with a long physics step.
  const struct {
    float degrees;  // from straight at the wall
    float frameDt, fixedDt;
  } cases[] = {{0, 0.1f, 0.02f}, {30, 0.1f, 0.02f}, {60, 0.1f, 0.02f}, {0, 1 / 60.0f, 0.02f},
               {0, 0.1f, 0.1f},  {45, 0.1f, 0.1f},  {80, 0.1f, 0.1f}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees, frame " << c.frameDt << ", step " << c.fixedDt);
    Fresh();
    // This has to follow Fresh, which starts a new engine. With a 0.1 s step and a run speed of 8
    // the character covers up to 0.8 m per step, many times the wall's 0.05 m thickness, so
    // checking only the end position of a step could miss the wall.
    E().GetTime().SetFixedDeltaTime(c.fixedDt);
    Floor(0, 200);
    Box("Wall", {3, 1.5f, 0}, {0.05f, 3, 200});
    auto* w = Walker({0, 0, 0});
    w->runSpeed = 8;
    float a = c.degrees * kDeg2Rad;
    w->SetMoveInput({std::cos(a), 0, std::sin(a)});
    // Four seconds are enough even for the flattest angle: at 80 degrees about 1.39 m/s of the 8
    // points at the wall, which gives roughly 5.5 m where 3 are needed.
    for (int i = 0; i < int(4 / c.frameDt); ++i) {
      E().Step(c.frameDt);
      // The near face lies at 3 - 0.025 = 2.975, and the feet are at the character's centre line,
      // so they stay one radius short of it. Checking after every frame catches a character that
      // goes through and comes back.
      ASSERT_LE(Feet(*w).x, 3 - 0.025f - w->radius + 1e-3f) << "in or past the wall after frame " << i;
    }
    EXPECT_NEAR(Feet(*w).x, 3 - 0.025f - w->radius, 0.01f) << "stops against it";
    if (c.degrees >= 30) {
      EXPECT_GT(Feet(*w).z, 1.0f) << "slides along it";
    }
    EXPECT_TRUE(w->IsGrounded());
    EXPECT_NEAR(Feet(*w).y, 0, 0.01f);
  }
}

TEST_F(WalkingWorld, StepsUpToTheStepOffsetAreClimbedAndHigherOnesBlock) {
  const struct {
    float rise;
    bool climbed;
  } cases[] = {{0.1f, true}, {0.25f, true}, {0.6f, false}};
  for (auto c : cases) {
    SCOPED_TRACE(c.rise);
    Fresh();
    Floor();
    // With its centre at half the rise, the box stands on the floor and its top is at the rise
    // itself. The offset of 0.3 set below lies between the 0.25 and 0.6 cases.
    Box("Step", {17, c.rise / 2, 0}, {30, c.rise, 6});  // its edge at x = 2
    auto* w = Walker({0, 0, 0});
    w->stepOffset = 0.3f;
    w->SetMoveInput({1, 0, 0});
    Frames(60, 1 / 30.0f);
    if (c.climbed) {
      EXPECT_GT(Feet(*w).x, 3);
      EXPECT_NEAR(Feet(*w).y, c.rise, 0.01f);
    } else {
      EXPECT_NEAR(Feet(*w).x, 2 - w->radius, 0.02f);
      EXPECT_NEAR(Feet(*w).y, 0, 0.01f);
    }
    EXPECT_TRUE(w->IsGrounded());
  }
}

TEST_F(WalkingWorld, SlopesUpToTheLimitAreWalkedAndSteeperOnesAreNot) {
  const struct {
    float degrees;
    bool walked;
  } cases[] = {{20, true}, {40, true}, {60, false}};
  for (auto c : cases) {
    SCOPED_TRACE(c.degrees);
    Fresh();
    Floor();
    // A long plank turned about z, its low edge on the floor at x = 2.
    float a = c.degrees * kDeg2Rad, len = 12;
    // dir runs up the plank and up is the normal of its top face. Going half the length along dir
    // and half the thickness against up puts the low edge of the top face exactly at (2, 0, 0). At
    // 20 degrees the centre comes out near (7.81, 1.58).
    Vec3 dir{std::cos(a), std::sin(a), 0};
    Vec3 up{-std::sin(a), std::cos(a), 0};
    Box("Ramp", Vec3{2, 0, 0} + dir * (len / 2) - up * 0.5f, {len, 1, 6}, Quat::AngleAxis(c.degrees, {0, 0, 1}));
    auto* w = Walker({0, 0, 0});
    w->slopeLimit = 45;
    w->SetMoveInput({1, 0, 0});
    Frames(60, 1 / 30.0f);
    if (c.walked) {
      EXPECT_GT(Feet(*w).y, 2.0f) << "climbed";
      EXPECT_TRUE(w->IsGrounded());
      // The normal of a slope has y equal to the cosine of its angle, and flat ground has 1. At 20
      // degrees that is 0.940, which passes the limit cos 15 = 0.966, while a character still
      // reporting the floor would fail.
      EXPECT_LT(w->GroundNormal().y, std::cos((c.degrees - 5) * kDeg2Rad)) << "stands on the slope";
    } else {
      EXPECT_LT(Feet(*w).y, 0.4f) << "held at the foot";
      EXPECT_LT(Feet(*w).x, 2.4f);
    }
  }
}

TEST_F(WalkingWorld, WalkingOffALedgeFallsAndLandsOnTheFloorBelow) {
  Floor();
  Box("Ledge", {0, 1, 0}, {4, 2, 4});  // top at y 2, edge at x 2
  auto* w = Walker({0, 2, 0});
  w->SetMoveInput({1, 0, 0});
  Frames(10, 1 / 30.0f);
  EXPECT_TRUE(w->IsGrounded());
  EXPECT_NEAR(Feet(*w).y, 2, 0.01f);
  bool fell = false;
  for (int i = 0; i < 90; ++i) {
    E().Step(1 / 30.0f);
    // The flag latches, since the character is grounded again by the end. Both conditions must
    // hold in the same frame, so being in the air for a moment at ledge height doesn't count.
    fell |= !w->IsGrounded() && Feet(*w).y < 1.9f;
    if (Feet(*w).x > 4) w->SetMoveInput({});
  }
  EXPECT_TRUE(fell);
  EXPECT_TRUE(w->IsGrounded());
  EXPECT_NEAR(Feet(*w).y, 0, 0.01f);
  EXPECT_NEAR(w->Velocity().y, 0, 1e-3f);
}

TEST_F(WalkingWorld, AKinematicBodyHoldsTheCharacterStill) {
  Floor();
  auto* w = Walker({0, 0, 0});
  auto* body = w->Owner().AddComponent<Rigidbody>();
  body->isKinematic = true;
  // The input is set once and stays in force, so the later walk needs nothing but the release of
  // the body. While the body is kinematic the position must not change at all, hence the exact
  // comparison.
  w->SetMoveInput({1, 0, 0});
  Frames(30, 1 / 30.0f);
  EXPECT_EQ(Feet(*w), (Vec3{0, 0, 0}));
  EXPECT_EQ(w->Velocity(), Vec3{});
  body->isKinematic = false;
  Frames(30, 1 / 30.0f);
  EXPECT_GT(Feet(*w).x, 0.5f) << "walks again once the body is released";
  EXPECT_NEAR(Feet(*w).y, 0, 0.01f) << "the body does not drag it down";
}

TEST_F(WalkingWorld, WalksRelativeToTheCameraHeadingAndFacesTheWayItWalks) {
  const struct {
    float cameraYaw, h, v;
    // A yaw of 90 turns the camera to +x, so its right is -z: pushing h = 1 there walks to (0, 0,
    // -1). The expected directions are level although the camera is pitched down by 30, so the
    // pitch must not leak into the walk.
    Vec3 expected;  // direction walked
  } cases[] = {{0, 0, 1, {0, 0, 1}}, {90, 0, 1, {1, 0, 0}}, {90, 1, 0, {0, 0, -1}}, {180, -1, 0, {1, 0, 0}}};
  for (auto c : cases) {
    SCOPED_TRACE(c.cameraYaw);
    Fresh();
    Floor();
    SceneObject* cam = E().CreateObject("Camera");
    cam->AddComponent<Camera>();
    cam->GetTransform().SetRotation(Quat::Euler(30, c.cameraYaw, 0));
    auto* w = Walker({0, 0, 0});
    w->readInput = true;
    Axes(c.h, c.v);
    Frames(60, 1 / 30.0f);
    // The walker starts at the origin, so its position is also its displacement.
    Vec3 walked = Feet(*w).Normalized();
    EXPECT_NEAR(walked.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(walked.z, c.expected.z, 1e-3f);
    Vec3 facing = w->GetTransform().Forward();
    EXPECT_NEAR(facing.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(facing.z, c.expected.z, 1e-3f);
  }
}

TEST_F(WalkingWorld, SpeedEasesInAndRunsOnlyPastTheThreshold) {
  Floor();
  auto* w = Walker({0, 0, 0});
  w->walkSpeed = 2;
  w->runSpeed = 5;
  w->acceleration = 10;
  w->SetMoveInput({0.5f, 0, 0});
  Frames(4, 0.02f);  // four fixed steps: the walker starts before the first
  EXPECT_GT(w->Velocity().x, 0);
  // Four steps of 0.02 s at an acceleration of 10 add at most 0.8, still short of the target of
  // about 1.11 that the next check expects.
  EXPECT_LT(w->Velocity().x, 0.9f) << "eases in";
  Frames(50, 0.02f);
  EXPECT_NEAR(w->Velocity().x, 2 * 0.5f / 0.9f, 1e-3f) << "half a push walks slower";
  w->SetMoveInput({1, 0, 0});
  Frames(50, 0.02f);
  EXPECT_NEAR(w->Velocity().x, 5, 1e-3f) << "runs";
  int before = w->Footsteps();
  Frames(50, 0.02f);  // 5 m
  // Fifty frames of 0.02 s at 5 m/s make 5 m, and 5 / 0.7 = 7.14 gives seven whole strides. The
  // count is a difference because the earlier walking may have made footsteps too.
  EXPECT_EQ(w->Footsteps() - before, 7) << "one footstep every 0.7 m";
}

TEST_F(WalkingWorld, DynamicBodiesGiveWayAndDoNotStopIt) {
  Floor();
  auto* w = Walker({0, 0, 0});
  SceneObject* ball = E().CreateObject("Ball");
  // A centre height equal to the radius rests the ball on the floor, right in the character's
  // path.
  ball->GetTransform().SetPosition({1.5f, 0.3f, 0});
  ball->AddComponent<SphereCollider>()->radius = 0.3f;
  ball->AddComponent<Rigidbody>();
  w->SetMoveInput({1, 0, 0});
  Frames(60, 1 / 30.0f);
  EXPECT_GT(Feet(*w).x, 3);
}

}  // namespace
