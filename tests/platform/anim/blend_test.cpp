#include <gtest/gtest.h>

#include <string>

#include "platform/anim/anim_fixture.h"

using namespace engine;
using anim_test::AnimTest;
using anim_test::Tint;

namespace {

std::string Scene(const char* controller, const char* extra = "") {
  return std::string(R"([{"name": "Kid", "components": [{"type": "Tint"}, {"type": "Animator", "controller": ")") +
         controller + "\"" + extra + "}]}]";
}

// The fade runs on the animator's own clock: its speed and, unless it runs
// unscaled, the time scale.
TEST_F(AnimTest, CrossFadeBlendsBothStatesOverTheTransitionTime) {
  struct Case {
    const char* controller;
    const char* animator;
    float timeScale;
    int frames;  // 0.1 s each, after the frame that starts the transition
    float fill;
  };
  const Case cases[] = {
      {"Fader", "", 1, 0, 0},   // starts from the old pose
      {"Fader", "", 1, 1, 5},   // halfway through 0.2 s: the average
      {"Fader", "", 1, 2, 10},  // done
      {"Fader", "", 1, 5, 10},  // and stays
      {"Fader", R"(, "speed": 0.5)", 1, 1, 2.5f},
      {"Fader", R"(, "speed": 0.5)", 1, 2, 5},
      {"Fader", "", 0.5f, 2, 5},
      {"Fader", "", 0, 3, 0},  // stands still while time does
      {"Fader", R"(, "updateMode": "unscaledTime")", 0, 1, 5},
      {"Snapper", "", 1, 0, 10},  // no duration: at once, as before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.controller) + c.animator + " scale " + std::to_string(c.timeScale) + " frames " +
                 std::to_string(c.frames));
    Restart();
    ASSERT_TRUE(Load(Scene(c.controller, c.animator)));
    auto* a = Get<Animator>("/Kid");
    auto* tint = Get<Tint>("/Kid");
    Run(1);
    EXPECT_FLOAT_EQ(tint->fillAmount, 0);
    a->SetBool("go", true);
    Run(1);
    EXPECT_EQ(a->CurrentStateName(), "High");
    E().GetTime().SetTimeScale(c.timeScale);
    Run(c.frames);
    EXPECT_NEAR(tint->fillAmount, c.fill, 1e-4);
  }
}

TEST_F(AnimTest, BlendWeighsNeighbouringClipsLinearlyByTheParameter) {
  struct Case {
    float speed;
    float fill;
  };
  const Case cases[] = {
      {-1, 0}, {0, 0}, {0.5f, 2}, {1, 4}, {1.5f, 5.5f}, {2, 7}, {3, 10}, {9, 10},
  };
  ASSERT_TRUE(Load(Scene("Gait")));
  auto* a = Get<Animator>("/Kid");
  auto* tint = Get<Tint>("/Kid");
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    a->SetFloat("speed", c.speed);
    Run(1);
    EXPECT_EQ(a->CurrentStateName(), "Move");
    EXPECT_NEAR(tint->fillAmount, c.fill, 1e-4);
  }
}

TEST_F(AnimTest, ABlendFadesIntoTheNextStateLikeAClip) {
  ASSERT_TRUE(Load(Scene("Gait")));
  auto* a = Get<Animator>("/Kid");
  auto* tint = Get<Tint>("/Kid");
  a->SetFloat("speed", 2);  // 7
  Run(1);
  a->SetBool("go", true);
  Run(1);  // the ramp starts at 0
  EXPECT_NEAR(tint->fillAmount, 7, 1e-4);
  Run(1);  // half of 7 and half of the ramp at 0.1
  EXPECT_NEAR(tint->fillAmount, 3.55f, 1e-4);
  Run(1);
  EXPECT_NEAR(tint->fillAmount, 0.2f, 1e-4);
}

}  // namespace
