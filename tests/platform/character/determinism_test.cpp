/*
 * Replays a recorded stick track through a small physics and navigation scene and checks that
 * repeated runs end in bit-identical transforms. The recording is parsed once into samples. Each
 * run then rebuilds the engine, feeds the samples in at a fixed frame rate and folds the pose of
 * the active objects into one hash after every frame. The final positions are kept beside the
 * hash, so the test can also tell that something really moved.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/navigation/navigation_system.h"
#include "platform/packages/nav_mesh_agent.h"
#include "platform/render/camera.h"
#include "walking_world.h"

using namespace engine;
using walking_test::WalkingWorld;

namespace {

struct Sample {
  float h, v;
};

// Skips empty lines and those starting with '#'. A file that can't be opened gives an empty
// vector, which the caller's size check catches.
std::vector<Sample> Recording() {
  std::ifstream in(testing_support::SourceDir() + "/tests/fixtures/joystick_60s.txt");
  std::vector<Sample> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    // Zeroed first, so a line with only one number leaves v at 0.
    Sample x{};
    s >> x.h >> x.v;
    out.push_back(x);
  }
  return out;
}

struct Replay : WalkingWorld {
  // A walled room with a pillar; the character walks on the recorded stick
  // relative to a camera that follows it; an agent follows the character.
  uint64_t Run(const std::vector<Sample>& input) {
    Fresh();
    Floor(0, 30);
    Box("North", {0, 1.5f, 10}, {20, 3, 0.4f});
    Box("South", {0, 1.5f, -10}, {20, 3, 0.4f});
    Box("East", {10, 1.5f, 0}, {0.4f, 3, 20});
    Box("West", {-10, 1.5f, 0}, {0.4f, 3, 20});
    Box("Pillar", {3, 1.5f, 2}, {1.5f, 3, 1.5f});
    Box("Step", {-5, 0.1f, -5}, {3, 0.2f, 3});
    auto* walker = Walker({0, 0, 0});
    walker->readInput = true;
    SceneObject* cam = E().CreateObject("Camera");
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<FollowCamera>()->target = &walker->GetTransform();
    SceneObject* f = E().CreateObject("Follower");
    f->GetTransform().SetPosition({-6, 0, 6});
    auto* follower = f->AddComponent<NavMeshAgent>();
    follower->stoppingDistance = 1.5f;

    uint64_t hash = 1469598103934665603ull;
    // Works on raw bytes, so even a last-bit float difference, or -0 against 0, changes the hash.
    // Xor before multiply makes order count too: objects must be visited in the same sequence each
    // run.
    auto mix = [&](const void* p, size_t n) {
      const unsigned char* b = static_cast<const unsigned char*>(p);
      for (size_t i = 0; i < n; ++i) hash = (hash ^ b[i]) * 1099511628211ull;
    };
    const int framesPerSample = 6;  // 60 frames a second, 10 samples
    for (size_t i = 0; i < input.size(); ++i) {
      Axes(input[i].h, input[i].v);
      // Every fifth sample is 30 frames, so the goal is renewed twice a second.
      if (i % 5 == 0) follower->SetDestination(walker->GetTransform().Position());
      for (int k = 0; k < framesPerSample; ++k) {
        E().Step(1 / 60.0f);
        E().ForEachActiveObject([&](SceneObject& o) {
          Vec3 p = o.GetTransform().Position();
          Quat q = o.GetTransform().Rotation();
          float v[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
          mix(v, sizeof(v));
          return true;
        });
      }
    }
    // Copied out because the next run's Fresh() destroys these objects.
    walked = walker->GetTransform().Position();
    followed = f->GetTransform().Position();
    return hash;
  }
  Vec3 walked, followed;
};

TEST_F(Replay, SixtySecondsOfRecordedStickGiveTheSameTransformsEveryRun) {
  std::vector<Sample> input = Recording();
  ASSERT_EQ(input.size(), 600u);
  uint64_t first = Run(input);
  // The browser build runs this too and must print the same (tests/web/replay_hash.sh).
  std::printf("transform hash of the recorded stick: %016llx\n", static_cast<unsigned long long>(first));
  // Saved before the later runs overwrite the member.
  Vec3 walked1 = walked;
  EXPECT_GT(walked1.Length(), 0.5f) << "the character went somewhere";
  // The walls' inner faces are at 9.8.
  EXPECT_LT(std::max(std::fabs(walked1.x), std::fabs(walked1.z)), 10) << "inside the room";
  EXPECT_LT((followed - walked).Length(), 6) << "the follower keeps up";
  NavigationSystem::ClearCache();  // the mesh is built again, too
  EXPECT_EQ(Run(input), first);
  EXPECT_EQ(walked, walked1);
  // No cache clearing before this run, unlike the one above.
  EXPECT_EQ(Run(input), first);
}

}  // namespace
