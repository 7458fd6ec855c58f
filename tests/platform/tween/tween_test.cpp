/*
 * Starts tweens on one object in a small loaded scene, steps frames by hand and compares what the
 * tweens wrote with the easing curve. A tween begun through Tw() changes obj's transform or img
 * only as frames pass, so the order is start, Frames, then read. The default ease, out-quad, is 1
 * - (1 - t)^2: after one to four quarter-second frames, a one-second tween has covered 0.4375,
 * 0.75, 0.9375 and 1 of its way, and most expected numbers follow from these. Later tests cover
 * time scale, destroyed targets, completion, overlap and killing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "support/fixture.h"

using namespace engine;

namespace {

// obj and img are plain pointers into the loaded scene. Load sets them again, and they must not be
// used once the scene is replaced or obj is destroyed.
struct TweenTest : testing_support::EngineTest {
  SceneObject* obj = nullptr;
  Image* img = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    Load();
  }
  // Can be called again within a test to put the object back to its starting values. The parent
  // sits at x = 100, so world and local x differ by 100 and a mix-up between them shows. A failed
  // ASSERT returns from Load only, not from the test that called it.
  void Load() {
    ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
      {"name": "Parent", "position": [100, 0, 0], "children": [
        {"name": "A", "components": [{"type": "Image"}]}]}]})"));
    obj = Find("/Parent/A");
    img = obj->GetComponent<Image>();
  }
  Tweens& Tw() { return *E().GetSystem<Tweens>(); }
  Transform& T() { return obj->GetTransform(); }
};

// Quarter-second frames add up exactly; at half time out-quad has covered 0.75 of the way.
constexpr float kDt = 0.25f;

TEST_F(TweenTest, ValuesMidwayAndAtTheEndFollowOutQuad) {
  using Read = std::function<std::vector<float>(TweenTest&)>;
  // `start` and `read` take the fixture as an argument so that they look up obj and img when
  // called. The table is built before the loop reloads the scene, and pointers captured here would
  // go stale.
  struct Case {
    const char* what;
    std::function<void(TweenTest&)> start;
    Read read;
    std::vector<float> mid, end;
  } cases[] = {
      {"Move (world)",
       [](TweenTest& t) {
         t.Tw().Move(t.T(), {110, -20, 4}, 1);
       },
       [](TweenTest& t) {
         Vec3 p = t.T().Position();
         return std::vector<float>{p.x, p.y, p.z};
       },
       {107.5f, -15, 3},
       {110, -20, 4}},
      {"LocalMove",
       [](TweenTest& t) {
         t.Tw().LocalMove(t.T(), {10, 0, 0}, 1);
       },
       [](TweenTest& t) {
         return std::vector<float>{t.T().LocalPosition().x, t.T().Position().x};
       },
       {7.5f, 107.5f},
       {10, 110}},
      {"Scale (local)",
       [](TweenTest& t) {
         t.Tw().Scale(t.T(), {3, 1, 1}, 1);
       },
       [](TweenTest& t) { return std::vector<float>{t.T().LocalScale().x}; },
       {2.5f},
       {3}},
      {"Rotate to Euler angles",
       [](TweenTest& t) {
         t.Tw().Rotate(t.T(), {0, 90, 0}, 1);
       },
       [](TweenTest& t) { return std::vector<float>{t.T().EulerAngles().y}; },
       {67.5f},
       {90}},
      {"Color",
       [](TweenTest& t) {
         t.Tw().Color(*t.img, {0, 0, 0, 0}, 1);
       },
       [](TweenTest& t) {
         return std::vector<float>{t.img->color.r, t.img->color.a};
       },
       {0.25f, 0.25f},
       {0, 0}},
      {"Fade (alpha only)",
       [](TweenTest& t) { t.Tw().Fade(*t.img, 0, 1); },
       [](TweenTest& t) {
         return std::vector<float>{t.img->color.r, t.img->color.a};
       },
       {1, 0.25f},
       {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a fresh scene, each case would start from the values the last one left behind.
    Load();
    c.start(*this);
    // Two frames are half the duration, so 0.75 of the way: world x goes from 100 to 110 and reads
    // 107.5, scale goes from 1 to 3 and reads 2.5, alpha goes from 1 to 0 and reads 0.25.
    Frames(2, kDt);
    auto mid = c.read(*this);
    for (size_t i = 0; i < mid.size(); ++i) EXPECT_NEAR(mid[i], c.mid[i], 1e-3) << i;
    Frames(2, kDt);
    EXPECT_EQ(c.read(*this).size(), c.end.size());
    auto end = c.read(*this);
    for (size_t i = 0; i < end.size(); ++i) EXPECT_NEAR(end[i], c.end[i], 1e-4) << i;
    // A tween is no longer counted after the frame in which it reaches its end.
    EXPECT_EQ(Tw().RunningCount(), 0u);
  }
}

TEST_F(TweenTest, StandsStillAtTimeScaleZeroUnlessToldToUseRealTime) {
  TweenId scaled = Tw().Scale(T(), {3, 3, 3}, 1);
  TweenId real = Tw().Fade(*img, 0, 1).SetIgnoreTimeScale();
  E().GetTime().SetTimeScale(0);
  Frames(2, kDt);
  EXPECT_EQ(T().LocalScale(), Vec3(1, 1, 1));
  EXPECT_NEAR(img->color.a, 0.25f, 1e-6);
  EXPECT_TRUE(Tw().IsRunning(scaled));
  E().GetTime().SetTimeScale(1);
  // The scaled tween has now had only these two frames, since the stopped time did not count: 1 +
  // 2 * 0.75 = 2.5. The real-time one has had all four and is over.
  Frames(2, kDt);
  EXPECT_NEAR(T().LocalScale().x, 2.5f, 1e-5);
  EXPECT_FALSE(Tw().IsRunning(real));
}

TEST_F(TweenTest, EndsWithoutCompletionWhenItsTargetIsDestroyed) {
  int completed = 0;
  TweenId id = Tw().Move(T(), {0, 0, 0}, 1).OnComplete([&] { ++completed; });
  Frames(1, kDt);
  E().Destroy(obj);
  // Six frames in all make 1.5 s, past the tween's one second, so a completion that was merely
  // delayed would have run by now. Only the id is used after the destroy, not obj.
  Frames(5, kDt);
  EXPECT_FALSE(Tw().IsRunning(id));
  EXPECT_EQ(Tw().RunningCount(), 0u);
  EXPECT_EQ(completed, 0);
}

// The end value is in place before the callback runs, so it reads exactly 8. A tween started
// inside the callback gets its first time in the next frame: one frame later it is half way
// through its 0.5 s, at 4, and would already be at 0 had it advanced at once.
TEST_F(TweenTest, CompletionRunsOnceAtTheEndAndMayChainAnotherTween) {
  std::vector<float> atCompletion;
  Tw().LocalMove(T(), {8, 0, 0}, 0.5f).OnComplete([&] {
    atCompletion.push_back(T().LocalPosition().x);
    Tw().LocalMove(T(), {0, 0, 0}, 0.5f).SetEase(Ease::Linear);
  });
  Frames(2, kDt);
  EXPECT_EQ(atCompletion, std::vector<float>{8});
  Frames(1, kDt);
  EXPECT_NEAR(T().LocalPosition().x, 4, 1e-5);  // linear, half way back
  Frames(3, kDt);
  EXPECT_EQ(T().LocalPosition().x, 0);
  EXPECT_EQ(atCompletion.size(), 1u);
}

TEST_F(TweenTest, OverlappingTweensBothRunAndTheLaterOneWins) {
  // As when a pump bulb is released while its press tween still rises.
  TweenId up = Tw().Scale(T(), {1, 5, 1}, 1);
  Frames(1, kDt);
  float y = T().LocalScale().y;
  EXPECT_NEAR(y, 1 + 4 * 0.4375f, 1e-5);
  // The second tween starts from the y it finds now, 1 + 4 * 0.4375 = 2.75. In the next frame the
  // first writes 4 and the second then writes 2.75 * 0.5625, about 1.55, which is what remains.
  // The result depends on tweens being updated in the order they were started.
  TweenId down = Tw().Scale(T(), {1, 0, 1}, 1);
  Frames(1, kDt);
  EXPECT_TRUE(Tw().IsRunning(up));
  EXPECT_TRUE(Tw().IsRunning(down));
  EXPECT_NEAR(T().LocalScale().y, y * (1 - 0.4375f), 1e-5);
  // The first tween has now had four frames and the second three, leaving 2.75 * 0.0625, about
  // 0.17.
  Frames(2, kDt);  // the first ends at its target, but the second still writes after it
  EXPECT_FALSE(Tw().IsRunning(up));
  EXPECT_NEAR(T().LocalScale().y, y * (1 - 0.9375f), 1e-5);
  Frames(1, kDt);
  EXPECT_EQ(T().LocalScale().y, 0);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillAllTakesAnObjectsTweens) {
  TweenId move = Tw().LocalMove(T(), {10, 0, 0}, 1);
  Tw().Scale(T(), {2, 2, 2}, 1);
  Tw().Fade(*img, 0, 1);
  Frames(2, kDt);
  EXPECT_TRUE(Tw().Kill(move));
  // An id that has been killed is no longer known, so a second Kill reports false.
  EXPECT_FALSE(Tw().Kill(move));
  Frames(2, kDt);
  // The killed move stays at 0.75 of 10, while the two frames since then have let the other tweens
  // finish.
  EXPECT_NEAR(T().LocalPosition().x, 7.5f, 1e-5);
  EXPECT_EQ(Tw().CountFor(*obj), 0u);  // the other two have ended by now

  Tw().Scale(T(), {3, 3, 3}, 1);
  Tw().Fade(*img, 1, 1);
  EXPECT_EQ(Tw().CountFor(*obj), 2u);
  // CountFor on the object includes its image's tweens, but KillAll on the image takes the fade
  // alone, leaving the scale tween for the call on the object.
  EXPECT_EQ(Tw().KillAll(*img), 1u);
  EXPECT_EQ(Tw().KillAll(*obj), 1u);
  EXPECT_EQ(Tw().RunningCount(), 0u);

  int done = 0;
  TweenId jump = Tw().LocalMove(T(), {-4, 0, 0}, 1).OnComplete([&] { ++done; });
  // Passing true finishes the tween instead of leaving it midway: with no frame run, x jumps to -4
  // and the completion is called once.
  Tw().Kill(jump, true);
  EXPECT_EQ(T().LocalPosition().x, -4);
  EXPECT_EQ(done, 1);
}

}  // namespace
