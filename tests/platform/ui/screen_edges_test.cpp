// The screen's edges: the safe area that canvases keep free (a banner's
// strip, a notch), and the back key pressing a screen's own way back.
#include <gtest/gtest.h>

#include "platform/ads/ads_sandbox.h"
#include "platform/ads/banner_view.h"
#include "platform/ui/back_key_button.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

struct SafeArea : UiTest {
  UiSystem* ui = nullptr;
  void SetUp() override {
    UiTest::SetUp();
    // A title at the very top edge, a button in the bottom-left corner.
    ASSERT_TRUE(LoadSceneText(
        UiScene(OverlayCanvas(UiObject("Title", 640, 690, 900, 60, R"({"type": "Image"}, )" + Probe("title")) + "," +
                              UiObject("Back", 100, 40, 200, 80, R"({"type": "Image"}, )" + Probe("back"))))));
    ui = E().GetSystem<UiSystem>();
  }
  // Where a point of an object lands on the screen after placing.
  Vec2 OnScreen(const char* path, Vec2 local = {0, 0}) {
    Frames(1);
    Vec3 w = Find(path)->GetComponent<RectTransform>()->TransformPoint({local.x, local.y, 0});
    return {w.x, w.y};
  }
};

TEST_F(SafeArea, CanvasesFitTheirLayoutIntoWhatTheInsetsLeaveFree) {
  struct Case {
    const char* what;
    ScreenInsets insets;
    Vec2 titleTop;  // the title's top middle on screen
    Vec2 backLeft;  // the button's bottom-left corner on screen
  };
  const float s = 670.0f / 720.0f;  // a 50 px strip: the 1280 x 720 layout at 93 %
  const Case cases[] = {
      {"none", {}, {640, 720}, {0, 0}},
      {"top strip", {0, 0, 0, 50}, {640, 670}, {640 - 640 * s, 0}},
      {"bottom strip", {0, 0, 50, 0}, {640, 720}, {640 - 640 * s, 50}},
      {"notch on the left", {60, 0, 0, 0}, {670, 720 - 360 * (1 - 1220.0f / 1280)}, {60, 360 * (1 - 1220.0f / 1280)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui->SetSafeAreaInsets("test", c.insets);
    Vec2 top = OnScreen("/Canvas/Title", {0, 30}), corner = OnScreen("/Canvas/Back", {-100, -40});
    EXPECT_NEAR(top.x, c.titleTop.x, 0.5f);
    EXPECT_NEAR(top.y, c.titleTop.y, 0.5f);
    EXPECT_NEAR(corner.x, c.backLeft.x, 0.5f);
    EXPECT_NEAR(corner.y, c.backLeft.y, 0.5f);
  }
}

TEST_F(SafeArea, TouchesLandWhereThingsAreDrawnAndTheLargestInsetOfEachSideHolds) {
  ui->SetSafeAreaInsets("notch", {0, 0, 0, 30});
  ui->SetSafeAreaInsets("banner", {0, 0, 0, 50});
  EXPECT_EQ(ui->SafeAreaInsets(), (ScreenInsets{0, 0, 0, 50}));
  Vec2 title = OnScreen("/Canvas/Title");
  Click(title);
  EXPECT_EQ(Record(), (std::vector<std::string>{"title.Down", "title.Up", "title.Click"}));
  ui->SetSafeAreaInsets("banner", {});
  EXPECT_EQ(ui->SafeAreaInsets(), (ScreenInsets{0, 0, 0, 30}));
}

TEST_F(SafeArea, AWholeWidthBannerKeepsItsStripFreeWhileItShowsACornerOneDoesNot) {
  auto* ads = E().GetSystem<AdsSandbox>();
  ads->SetLoadFrames(1);
  BannerView top("top", AdSize::SmartBanner(), AdPosition::Top);
  BannerView corner("rect", AdSize::MediumRectangle(), AdPosition::BottomRight);
  corner.LoadAd(AdRequest{});
  Frames(3);
  EXPECT_EQ(ui->SafeAreaInsets(), ScreenInsets{});
  top.LoadAd(AdRequest{});
  Frames(3);
  EXPECT_EQ(ui->SafeAreaInsets().top, AdSize::SmartBanner().ScreenSize().y);
  EXPECT_LE(OnScreen("/Canvas/Title", {0, 30}).y, 720 - AdSize::SmartBanner().ScreenSize().y + 0.5f);
  top.Hide();
  Frames(2);
  EXPECT_EQ(ui->SafeAreaInsets(), ScreenInsets{});
}

// The back key ---------------------------------------------------------

struct BackKey : UiTest {
  void SetUp() override {
    UiTest::SetUp();
    auto back = [](const char* name, float x, int priority, const char* more = "") {
      return UiObject(name, x, 100, 120, 80,
                      std::string(R"({"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Canvas/)") + name +
                          R"(#PointerProbe", "method": "Note"}]}, {"type": "BackKeyButton", "priority": )" +
                          std::to_string(priority) + "}, " + Probe(name) + more);
    };
    ASSERT_TRUE(LoadSceneText(
        UiScene(OverlayCanvas(back("Screen", 100, 0) + "," + back("Panel", 400, 1) + "," + back("Later", 700, 0)))));
  }
  void PressBack() {
    E().GetInput().QueueKey(kBackKey, true);
    Frames(1);
    E().GetInput().QueueKey(kBackKey, false);
    Frames(1);
  }
};

TEST_F(BackKey, OnePressPressesOneButtonTheHighestPriorityOnScreen) {
  struct Case {
    const char* hide;  // made inactive before the press
    const char* pressed;
  };
  const Case cases[] = {{nullptr, "Panel.Note"},          // the panel over the screen
                        {"/Canvas/Panel", "Later.Note"},  // equal priority: the later enabled
                        {"/Canvas/Later", "Screen.Note"},
                        {"/Canvas/Screen", nullptr}};  // nothing left: nothing pressed
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hide ? c.hide : "all shown");
    if (c.hide) Find(c.hide)->SetActive(false);
    Record().clear();
    PressBack();
    EXPECT_EQ(Record(), c.pressed ? std::vector<std::string>{c.pressed} : std::vector<std::string>{});
  }
}

TEST_F(BackKey, AButtonThatCannotBePressedDoesNotTakeTheKey) {
  Find("/Canvas/Panel")->GetComponent<Button>()->SetInteractable(false);
  PressBack();
  EXPECT_EQ(Record(), (std::vector<std::string>{"Later.Note"}));
}

}  // namespace
