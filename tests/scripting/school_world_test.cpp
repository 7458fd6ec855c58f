// The school world as the levels use it (tools/school_world.py writes the
// scene): a child walking after the doctor finds its way through the
// doorways to every room and never walks into a wall or the furniture.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "support/fixture.h"

using namespace engine;

namespace {

struct SchoolWorld : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    std::ifstream in(testing_support::SourceDir() + "/tests/scenarios/school_walk.json");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(LoadSceneText(text.str()));
    Frames(1);
  }
  Vec3 Pos(const std::string& path) { return At(path).GetTransform().Position(); }
  // Something solid at the height of a child's tummy.
  bool InsideSomething(Vec3 feet) {
    for (Collider* c : Physics::OverlapSphere(feet + Vec3{0, 0.6f, 0}, 0.05f))
      if (!c->isTrigger) return true;
    return false;
  }
};

TEST_F(SchoolWorld, AFollowerComesAlongToEveryRoomThroughTheDoors) {
  struct Stop {
    const char* where;
    Vec3 doctor;
    float seconds;
  };
  // From the gate: the sick bay, the classroom, the playground, the gate.
  const Stop stops[] = {{"sick bay", {8, 0, 8}, 20},
                        {"classroom", {-8, 0, 6}, 20},
                        {"playground", {8, 0, -6}, 20},
                        {"gate", {0, 0, -12}, 15}};
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.where);
    At("/Doctor").GetTransform().SetPosition(s.doctor + Vec3{0, 0.01f, 0});
    bool walked = false;
    for (int i = 0; i < int(s.seconds * 60); ++i) {
      Frames(1);
      Vec3 p = Pos("/Follower");
      ASSERT_FALSE(InsideSomething(p)) << "frame " << i << " at " << p.x << ", " << p.z;
      walked |= At("/Follower").Require<Animator>().CurrentStateName() == "Walk";
    }
    Vec3 d = Pos("/Follower") - Pos("/Doctor");
    d.y = 0;
    EXPECT_LT(d.Length(), 2.0f) << "the follower is at " << Pos("/Follower").x << ", " << Pos("/Follower").z;
    EXPECT_TRUE(walked) << "its legs walked";
    EXPECT_EQ(At("/Follower").Require<Animator>().CurrentStateName(), "Idle") << "and it stands once there";
  }
  EXPECT_EQ(Errors(), 0u) << LastError();
}

}  // namespace
