/*
 * Checks that an animator's "leftArm" chain is bent so that the hand reaches the goal a HandSetter
 * gives it. ArmScene builds the arm and the goal as scene text; a single frame then solves the
 * arm, and the tests read world positions from the three parts. Part lengths are checked too,
 * because a solver that stretched the arm would also hit the goal.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/anim_fixture.h"
#include "platform/scene/transform.h"

using namespace engine;
using anim_test::AnimTest;

namespace {

// An arm of two 1 m parts hanging from the shoulder, bent a little forward.
std::string ArmScene(Vec3 goal) {
  // The shoulder sits at (0, 2, 0). The elbow's offset (0, -1, 0.1) and the hand's (0, -1, -0.1)
  // are each sqrt(1 + 0.01), about 1.005 m long, and their z parts cancel, so the hand rests at
  // (0, 0, 0).
  return R"([{"name": "Goal", "position": [)" + std::to_string(goal.x) + ", " + std::to_string(goal.y) + ", " +
         std::to_string(goal.z) + R"(]},
    {"name": "Kid", "position": [0, 2, 0], "components": [
       {"type": "HandSetter", "target": "/Goal"},
       {"type": "Animator", "controller": "OneShot",
        "leftArm": ["Shoulder", "Shoulder/Elbow", "Shoulder/Elbow/Hand"]}],
     "children": [{"name": "Shoulder", "children": [{"name": "Elbow", "position": [0, -1, 0.1],
       "children": [{"name": "Hand", "position": [0, -1, -0.1]}]}]}]}])";
}

TEST_F(AnimTest, TwoBoneIkPutsTheHandOnItsGoalAndKeepsTheArmsLength) {
  struct Case {
    Vec3 goal;
    Vec3 hand;  // where the hand ends up
  };
  const Case cases[] = {
      {{0.5f, 1.5f, 0.5f}, {0.5f, 1.5f, 0.5f}},  // within reach
      {{1, 2, 0}, {1, 2, 0}},                    // out to the side
      {{0, 1.2f, 0.8f}, {0, 1.2f, 0.8f}},        // in front
      {{0, 2, 5}, {0, 2, 2.0099f}},              // too far: the arm (2 x 1.005 m) stretches towards it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.goal.x) + " " + std::to_string(c.goal.y) + " " + std::to_string(c.goal.z));
    Restart();
    ASSERT_TRUE(Load(ArmScene(c.goal)));
    Run(1);
    Vec3 s = Find("/Kid/Shoulder")->GetTransform().Position();
    Vec3 e = Find("/Kid/Shoulder/Elbow")->GetTransform().Position();
    Vec3 h = Find("/Kid/Shoulder/Elbow/Hand")->GetTransform().Position();
    EXPECT_NEAR(Vec3::Distance(h, c.hand), 0, 2e-3);
    // sqrt(1.01) is the length each part has in the scene; turning the joints must not change it.
    EXPECT_NEAR(Vec3::Distance(s, e), std::sqrt(1.01f), 1e-3);
    EXPECT_NEAR(Vec3::Distance(e, h), std::sqrt(1.01f), 1e-3);
  }
}

TEST_F(AnimTest, AnArmNamingAMissingPartLogsOnceAndLeavesTheArm) {
  ASSERT_TRUE(Load(R"([{"name": "Goal", "position": [1, 1, 0]},
    {"name": "Kid", "components": [{"type": "HandSetter", "target": "/Goal"},
       {"type": "Animator", "controller": "OneShot", "leftArm": ["Shoulder", "Elbow", "Hand"]}],
     "children": [{"name": "Shoulder"}]}])"));
  Run(3);
  // Paths start at the animator's object, and "Elbow" is the first of the three that is not found.
  // Three frames still give one message.
  EXPECT_EQ(LogCount("\"leftArm\": no part 'Elbow'"), 1u);
  EXPECT_FLOAT_EQ(Quat::Dot(Find("/Kid/Shoulder")->GetTransform().LocalRotation(), Quat::Identity()), 1);
  E().GetLog().Clear();
}

}  // namespace
