#include <gtest/gtest.h>

#include "platform/anim/anim_fixture.h"

using namespace engine;
using anim_test::AnimTest;
using anim_test::Calls;
using anim_test::HandSetter;
using anim_test::Tint;

namespace {

TEST_F(AnimTest, CurvesWriteTransformsAndReflectedFieldsOfTheObjectAndItsDescendants) {
  ASSERT_TRUE(Load(R"([{"name": "A", "position": [3, 0, 4],
      "components": [{"type": "Tint"}, {"type": "Animator", "controller": "Sliding"}],
      "children": [{"name": "Child", "children": [{"name": "Grand", "components": [{"type": "Tint"}]}]}]}])"));
  Transform& t = Find("/A")->GetTransform();
  Tint* tint = Get<Tint>("/A");
  Tint* grand = Get<Tint>("/A/Child/Grand");
  Run(6);  // 0.6 s
  EXPECT_NEAR(t.LocalPosition().x, 3, 1e-5);
  EXPECT_NEAR(t.LocalPosition().y, 6, 1e-4);
  EXPECT_NEAR(t.LocalPosition().z, 4, 1e-5);
  // Past 90 degrees about x the angles read back differ from the written
  // ones; the curves must still compose to the written pair.
  EXPECT_LT(Quat::Angle(t.LocalRotation(), Quat::Euler(102, 0, 54)), 0.05f);
  EXPECT_NEAR(tint->color.g, 0.1f, 1e-4);
  EXPECT_EQ(tint->color.r, 1.0f);  // channels without a curve keep their value
  EXPECT_NEAR(grand->fillAmount, 0.4f, 1e-4);
  EXPECT_TRUE(Find("/A/Child")->ActiveSelf());
  Run(2);
  EXPECT_FALSE(Find("/A/Child")->ActiveSelf());
  Run(5);  // held at the end
  EXPECT_LT(Quat::Angle(t.LocalRotation(), Quat::Euler(170, 0, 90)), 0.05f);
  EXPECT_NEAR(t.LocalPosition().y, 10, 1e-4);
  EXPECT_NEAR(grand->fillAmount, 0.0f, 1e-5);
}

TEST_F(AnimTest, MissingCurveTargetLogsOnceWhenTheClipIsBound) {
  ASSERT_TRUE(
      Load(R"([{"name": "A", "components": [{"type": "Tint"}, {"type": "Animator", "controller": "Sliding"}]}])"));
  Run(5);
  EXPECT_EQ(LogCount("has no descendant 'Child/Grand'"), 1u);
  EXPECT_EQ(LogCount("has no descendant 'Child'"), 1u);
  EXPECT_NEAR(Find("/A")->GetTransform().LocalPosition().y, 5, 1e-4);  // the rest still plays
}

TEST_F(AnimTest, IkListenersRunAfterTheTweensAndTheirGoalsAreKept) {
  ASSERT_TRUE(Load(R"([{"name": "Goal", "position": [1, 2, 3], "rotation": [0, 90, 0]},
    {"name": "Body", "components": [{"type": "Tint"}, {"type": "Receiver"},
       {"type": "HandSetter", "target": "/Goal"}, {"type": "Animator", "controller": "OneShot"}]}])"));
  auto* a = Get<Animator>("/Body");
  anim_test::TweenSlot::Recording() = true;
  Run(3);  // the clip's event at 0.25 s comes in the third frame
  EXPECT_EQ(Calls(), (std::vector<std::string>{"tweens", "ik 0", "tweens", "ik 0", "Number 7", "tweens", "ik 0"}));
  const IkGoal& hand = a->GetIKGoal(AvatarIKGoal::LeftHand);
  EXPECT_EQ(hand.position, Vec3(1, 2, 3));
  EXPECT_LT(Quat::Angle(hand.rotation, Quat::Euler(0, 90, 0)), 0.01f);
  EXPECT_EQ(hand.positionWeight, 1.0f);
  EXPECT_EQ(hand.rotationWeight, 1.0f);
  EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);

  Get<HandSetter>("/Body")->hold = false;  // sets nothing: weights fall back to 0
  Run(1);
  EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
  EXPECT_EQ(a->GetIKPosition(AvatarIKGoal::LeftHand), Vec3(1, 2, 3));

  Calls().clear();
  a->SetEnabled(false);
  Run(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"tweens"}));
}

TEST_F(AnimTest, LegacyPlayerPlaysClipsByNameAndStops) {
  ASSERT_TRUE(Load(R"([
    {"name": "Arm", "components": [{"type": "Tint"}, {"type": "Receiver"},
       {"type": "Animation", "clips": ["Once", "Blink"], "clip": "Blink", "playAutomatically": false}]},
    {"name": "Auto", "components": [{"type": "Tint"}, {"type": "Receiver"},
       {"type": "Animation", "clip": "Blink"}]}])"));
  auto* anim = Get<Animation>("/Arm");
  Run(1);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_TRUE(Get<Animation>("/Auto")->IsPlaying("Blink"));
  Calls().clear();

  ASSERT_TRUE(anim->Play("Once"));
  EXPECT_TRUE(anim->IsPlaying("Once"));
  Run(9);
  EXPECT_TRUE(anim->IsPlaying("Once"));
  Run(1);  // its last frame: the end event, then it stops
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_FLOAT_EQ(Get<Tint>("/Arm")->fillAmount, 1.0f);

  const HandlerInfo* play = TypeOf<Animation>().FindHandler("Play");
  ASSERT_NE(play, nullptr);
  HandlerArg def;
  def.kind = ArgKind::String;  // "" plays the default clip, as scene data may ask
  play->call(*anim, def);
  EXPECT_TRUE(anim->IsPlaying("Blink"));
  Run(5);
  EXPECT_NEAR(Get<Tint>("/Arm")->color.a, 0.5f, 1e-4);
  anim->Stop();
  Run(3);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_NEAR(Get<Tint>("/Arm")->color.a, 0.5f, 1e-4);

  EXPECT_FALSE(anim->Play("Nope"));
  EXPECT_EQ(LogCount("Animation /Arm: no clip named 'Nope'"), 1u);
  // Playing "Once" to its end sent its mid-clip event exactly once.
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Number 7"), 1);
}

}  // namespace
