#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics.h"
#include "walking_world.h"

using namespace engine;
using walking_test::WalkingWorld;

namespace {

struct Follow : WalkingWorld {
  FollowCamera* Camera(Transform& target) {
    SceneObject* o = E().CreateObject("Camera");
    auto* f = o->AddComponent<FollowCamera>();
    f->target = &target;
    return f;
  }
  // Nothing solid on the segment from the target's head to the camera.
  bool Sees(const FollowCamera& cam) {
    Vec3 head = cam.target->Position() + Vec3{0, cam.lookHeight, 0};
    Vec3 to = cam.GetTransform().Position() - head;
    RaycastHit hit;
    return !Physics::Raycast(Ray{head, to.Normalized()}, to.Length(), hit) ||
           &hit.collider->Owner() == &cam.target->Owner();
  }
};

TEST_F(Follow, SettlesBehindAndAboveTheTargetAndLooksAtIt) {
  Floor();
  auto* w = Walker({0, 0, 0});
  w->GetTransform().SetRotation(Quat::Euler(0, 90, 0));  // facing +x
  auto* cam = Camera(w->GetTransform());
  Frames(5);
  EXPECT_GT((cam->GetTransform().Position() - Vec3{-4, 2, 0}).Length(), 0.5f) << "eases, not there at once";
  Frames(240);
  Vec3 p = cam->GetTransform().Position();
  EXPECT_NEAR(p.x, -4, 1e-3f);
  EXPECT_NEAR(p.y, 2, 1e-3f);
  EXPECT_NEAR(p.z, 0, 1e-3f);
  Vec3 look = cam->GetTransform().Forward();
  Vec3 want = (Vec3{0, 1.4f, 0} - p).Normalized();
  EXPECT_GT(Vec3::Dot(look, want), 0.999f);
}

TEST_F(Follow, NeverEndsBehindAWallBetweenItAndTheTarget) {
  // The character walks past walls and pillars in several headings; after
  // every frame the segment from its head to the camera is clear, and the
  // camera is not inside anything.
  const float headings[] = {0, 90, 180, 270, 45};
  for (float heading : headings) {
    SCOPED_TRACE(heading);
    Fresh();
    Floor();
    Box("WallBehind", {0, 1.5f, -2}, {8, 3, 0.2f});
    Box("Pillar", {2.5f, 1.5f, 0}, {0.6f, 3, 0.6f});
    Box("Low", {-2.5f, 0.75f, 1.5f}, {2, 1.5f, 0.3f});
    auto* w = Walker({0, 0, 0});
    auto* cam = Camera(w->GetTransform());
    cam->Snap();
    float a = heading * kDeg2Rad;
    w->SetMoveInput({std::sin(a), 0, std::cos(a)});
    for (int i = 0; i < 120; ++i) {
      E().Step(1 / 30.0f);
      if (i == 40) w->SetMoveInput({-std::sin(a), 0, -std::cos(a)});
      ASSERT_TRUE(Sees(*cam)) << "frame " << i;
      EXPECT_TRUE(Physics::OverlapSphere(cam->GetTransform().Position(), 0.05f).empty()) << "frame " << i;
    }
  }
}

TEST_F(Follow, AWallRightBehindPullsTheCameraInFrontOfIt) {
  Floor();
  Box("Wall", {0, 1.5f, -1.5f}, {8, 3, 0.2f});  // face at z -1.4
  auto* w = Walker({0, 0, 0});
  auto* cam = Camera(w->GetTransform());
  Frames(60);
  Vec3 p = cam->GetTransform().Position();
  EXPECT_GT(p.z, -1.4f) << "in front of the wall";
  EXPECT_LT(p.z, -1.0f) << "as far back as the wall allows";
}

TEST_F(Follow, WithoutFollowingTheHeadingItStaysOnItsSideWhileTheTargetTurns) {
  // Placed south of the target looking north, it keeps to the south of it
  // whichever way the target walks, and a stick pushed "up" keeps walking
  // the target north.
  Floor();
  auto* w = Walker({0, 0, 0});
  auto* cam = Camera(w->GetTransform());
  cam->followHeading = false;
  cam->distance = 5;
  cam->height = 7;
  cam->GetTransform().SetPosition({0, 7, -5});
  cam->GetTransform().SetRotation(Quat::Euler(50, 0, 0));
  w->cameraTransform = &cam->GetTransform();
  const Vec3 turns[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
  for (Vec3 dir : turns) {
    w->SetMoveInput(dir);
    Frames(90);
    Vec3 offset = cam->GetTransform().Position() - w->GetTransform().Position();
    EXPECT_LT(offset.z, -3.5f) << "still south of the target while it walks";
    Vec3 f = cam->GetTransform().Forward();
    EXPECT_NEAR(f.x, 0, 1e-4f) << "its heading does not swing while it catches up";
    EXPECT_GT(f.z, 0.5f);
    w->SetMoveInput({0, 0, 0});
    Frames(240);
    offset = cam->GetTransform().Position() - w->GetTransform().Position();
    EXPECT_NEAR(offset.x, 0, 0.01f);
    EXPECT_NEAR(offset.y, 7, 0.01f);
    EXPECT_NEAR(offset.z, -5, 0.01f) << "settled due south again";
  }
  Vec3 at = w->GetTransform().Position();
  Axes(0, 1);
  w->readInput = true;
  Frames(60);
  Vec3 moved = w->GetTransform().Position() - at;
  EXPECT_GT(moved.z, 1.0f);
  EXPECT_NEAR(moved.x, 0, 0.05f);
}

}  // namespace
