// The ads sandbox drawn: banner placeholders where the sandbox puts them,
// and a full-screen ad whose close button (and nothing else) closes it.
#include "platform/ads/ads_sandbox.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/rewarded_ad.h"
#include "sdl_test_support.h"

namespace {

using namespace engine;
using sdl_test::IsBlack;

struct AdsOverlayTest : sdl_test::FrameTest {
  AdsSandbox* sandbox = nullptr;
  void SetUp() override {
    FrameTest::SetUp();
    ASSERT_TRUE(LoadSceneText(sdl_test::CanvasScene("")));
    sandbox = E().GetSystem<AdsSandbox>();
    ASSERT_NE(sandbox, nullptr);
    sandbox->SetLoadFrames(1);
  }
};

TEST_F(AdsOverlayTest, BannersAppearWhereTheSandboxPlacesThem) {
  BannerView top("top", AdSize::SmartBanner(), AdPosition::Top);
  BannerView rect("rect", AdSize::MediumRectangle(), AdPosition::BottomRight);
  top.LoadAd(AdRequest{});
  rect.LoadAd(AdRequest{});
  Frames(3);
  Draw();
  for (const BannerState& b : sandbox->VisibleBanners()) {
    Vec2 c = b.origin + b.extent * 0.5f;
    EXPECT_FALSE(IsBlack(At(c.x, c.y))) << b.adUnitId;
  }
  EXPECT_EQ(sandbox->VisibleBanners().size(), 2u);
  EXPECT_FALSE(IsBlack(At(1280 - 150, 125)));  // the 300 x 250 rectangle
  EXPECT_FALSE(IsBlack(At(640, 715)));         // the top strip
  EXPECT_TRUE(IsBlack(At(640, 360)));
}

TEST_F(AdsOverlayTest, OnlyTheCloseButtonClosesAFullScreenAdAndGrantsTheReward) {
  sandbox->SetReward({"coins", 5});
  RewardedAd ad("video");
  int rewards = 0, closed = 0;
  ad.OnUserEarnedReward += [&](const Reward&) { ++rewards; };
  ad.OnAdClosed += [&] { ++closed; };
  ad.LoadAd(AdRequest{});
  Frames(3);
  ad.Show();
  Frames(1);
  Draw();
  ASSERT_TRUE(frame->Buttons().fullScreenAd);
  EXPECT_FALSE(IsBlack(At(640, 360)));  // the ad covers the game
  // A close button a child's finger finds: at least 64 px each way, working
  // from the ad's first frame (no wait before it can be pressed).
  Vec2 size = frame->Buttons().closeMax - frame->Buttons().closeMin;
  EXPECT_GE(size.x, 64);
  EXPECT_GE(size.y, 64);
  // A press elsewhere is the ad's, but does not close it.
  EXPECT_TRUE(frame->HandleOverlayPress(E(), {200, 200}));
  Frames(1);
  EXPECT_TRUE(sandbox->ShowingFullScreenAd().has_value());
  Vec2 x = (frame->Buttons().closeMin + frame->Buttons().closeMax) * 0.5f;
  EXPECT_TRUE(frame->HandleOverlayPress(E(), x));
  Frames(2);
  EXPECT_FALSE(sandbox->ShowingFullScreenAd().has_value());
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closed, 1);
  Draw();
  EXPECT_FALSE(frame->Buttons().fullScreenAd);
  EXPECT_FALSE(frame->HandleOverlayPress(E(), x));  // the game gets presses again
}

}  // namespace
