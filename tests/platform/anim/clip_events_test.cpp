#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/anim_fixture.h"

using namespace engine;
using anim_test::AnimTest;
using anim_test::Calls;
using anim_test::Tint;

namespace {

std::string Animated(const std::string& controller, const std::string& extra = "") {
  return R"([{"name": "A", "components": [{"type": "Tint"}, {"type": "Receiver"}, )" + extra +
         R"({"type": "Animator", "controller": ")" + controller + R"("}]}])";
}

TEST_F(AnimTest, EventsFireOncePerPassOfTheClipAtTheirTime) {
  struct Case {
    const char* controller;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"Looping", {"Hit@5", "Hit@15", "Hit@25"}},  // event at 0.5 of a 1 s loop
      {"OneShot", {"Number 7", "Hit@10"}},         // 0.25 and the last frame, once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controller);
    Restart();
    ASSERT_TRUE(Load(Animated(c.controller)));
    Run(30);  // 3 s in frames of 0.1 s
    EXPECT_EQ(Calls(), c.calls);
  }
  EXPECT_FLOAT_EQ(Get<Tint>("/A")->fillAmount, 1.0f);  // the one-shot holds its last frame
}

TEST_F(AnimTest, DisabledControllerSendsNoEventsAndStandsStill) {
  ASSERT_TRUE(Load(Animated("Looping")));
  auto* animator = Get<Animator>("/A");
  Run(3);
  animator->SetEnabled(false);
  Run(20);
  EXPECT_TRUE(Calls().empty());
  EXPECT_NEAR(Get<Tint>("/A")->color.a, 0.7f, 1e-4);
  animator->SetEnabled(true);
  Run(2);  // from 0.3 s on: the event at 0.5 s comes two frames later
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Hit@25"}));
}

TEST_F(AnimTest, EventsReachHandlersWithTheirArgumentOnEnabledComponentsOnly) {
  ASSERT_TRUE(Load(Animated("Talking", R"({"type": "Receiver", "enabled": false}, )")));
  Run(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Number 3", "Amount 2.5", "Word hi", "Amount 4.0"}));
  Run(24);  // the clip loops twice more; "Nobody" has no receiver at all
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Word hi"), 3);
  EXPECT_EQ(LogCount("Animation event 'Nobody' of clip 'Args' has no receiver on /A"), 1u);
}

}  // namespace
