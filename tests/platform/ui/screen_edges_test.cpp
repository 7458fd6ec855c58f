// The screen's edges: the safe area that canvases keep free (a banner's
// strip, a notch), and the back key pressing a screen's own way back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/ads/ads_sandbox.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ui/back_key_button.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

// Fixture whose two objects touch the edges of the 1280 x 720 layout: the title's top is at 690 +
// 30 = 720, and the button's bottom-left corner is at (0, 0). Any shift or shrinking of the layout
// therefore shows in one of these two points.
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
    // A frame runs first so that the canvas is placed for the insets just set. Callers may change
    // insets and read a position straight after.
    Frames(1);
    // The local point counts from the object's centre, so {0, 30} is the top middle of the 60 high
    // title and {-100, -40} the bottom-left corner of the 200 x 80 button.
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
  // The layout keeps its shape, so losing height also costs width. With 670 of 720 left it is 1280
  // * 0.9306 = 1191 wide, and centring leaves about 44 free on each side. A 60 px notch leaves
  // 1220 of 1280, so the height becomes 686.25 and 16.9 stays free above and below.
  const float s = 670.0f / 720.0f;  // a 50 px strip: the 1280 x 720 layout at 93 %
  const Case cases[] = {
      {"none", {}, {640, 720}, {0, 0}},
      {"top strip", {0, 0, 0, 50}, {640, 670}, {640 - 640 * s, 0}},
      {"bottom strip", {0, 0, 50, 0}, {640, 720}, {640 - 640 * s, 50}},
      {"notch on the left", {60, 0, 0, 0}, {670, 720 - 360 * (1 - 1220.0f / 1280)}, {60, 360 * (1 - 1220.0f / 1280)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one name on purpose. Insets set under a name replace its earlier ones, while
    // insets under different names add up to the largest per side, so a name per row would let the
    // top strip linger into the later rows.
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
  // Overlapping claims on one side are not summed: 30 and 50 give 50, not 80.
  EXPECT_EQ(ui->SafeAreaInsets(), (ScreenInsets{0, 0, 0, 50}));
  Vec2 title = OnScreen("/Canvas/Title");
  // The title's centre has moved from 690 down to about 642, and its old place now lies in the
  // strip. A hit test that ignored the shrinking would miss or be off here.
  Click(title);
  EXPECT_EQ(Record(), (std::vector<std::string>{"title.Down", "title.Up", "title.Click"}));
  // Empty insets withdraw the banner's claim, and the notch's smaller one, hidden until now, takes
  // effect again.
  ui->SetSafeAreaInsets("banner", {});
  EXPECT_EQ(ui->SafeAreaInsets(), (ScreenInsets{0, 0, 0, 30}));
}

TEST_F(SafeArea, AWholeWidthBannerKeepsItsStripFreeWhileItShowsACornerOneDoesNot) {
  auto* ads = E().GetSystem<AdsSandbox>();
  // Loads take one frame here, so the three frames run after LoadAd leave room for the load and
  // for the insets to follow.
  ads->SetLoadFrames(1);
  BannerView top("top", AdSize::SmartBanner(), AdPosition::Top);
  BannerView corner("rect", AdSize::MediumRectangle(), AdPosition::BottomRight);
  // The corner banner loads alone first. Were both loaded together, the zero insets expected next
  // could not tell which of them took the strip.
  corner.LoadAd(AdRequest{});
  Frames(3);
  EXPECT_EQ(ui->SafeAreaInsets(), ScreenInsets{});
  top.LoadAd(AdRequest{});
  Frames(3);
  EXPECT_EQ(ui->SafeAreaInsets().top, AdSize::SmartBanner().ScreenSize().y);
  // The title's top must lie at or below the banner's lower edge; half a pixel allows for
  // rounding.
  EXPECT_LE(OnScreen("/Canvas/Title", {0, 30}).y, 720 - AdSize::SmartBanner().ScreenSize().y + 0.5f);
  top.Hide();
  Frames(2);
  EXPECT_EQ(ui->SafeAreaInsets(), ScreenInsets{});
}

TEST_F(SafeArea, TheStripFollowsEveryChangeOfTheBanners) {
  auto* ads = E().GetSystem<AdsSandbox>();
  ads->SetLoadFrames(1);
  const float strip = AdSize::SmartBanner().ScreenSize().y;
  // Held by pointer so that a step can delete it while the test goes on; the bottom banner lives
  // until the test ends.
  auto top = std::make_unique<BannerView>("top", AdSize::SmartBanner(), AdPosition::Top);
  BannerView bottom("bottom", AdSize::SmartBanner(), AdPosition::Bottom);
  struct Step {
    const char* what;
    std::function<void()> change;
    float top, bottom;  // the strips kept free two frames later
  };
  // The steps build on one another, so their order matters: nothing may use the top banner after
  // the step that resets it. Deleting it after Destroy checks that the second clean-up leaves the
  // bottom banner's strip alone.
  const Step steps[] = {
      {"the top banner loads", [&] { top->LoadAd(AdRequest{}); }, strip, 0},
      {"hidden", [&] { top->Hide(); }, 0, 0},
      {"shown again", [&] { top->Show(); }, strip, 0},
      {"a bottom banner loads too", [&] { bottom.LoadAd(AdRequest{}); }, strip, strip},
      {"the top one is destroyed", [&] { top->Destroy(); }, 0, strip},
      {"the top one is deleted after", [&] { top.reset(); }, 0, strip},
      {"the bottom one is hidden", [&] { bottom.Hide(); }, 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    Frames(2);
    EXPECT_EQ(ui->SafeAreaInsets().top, step.top);
    EXPECT_EQ(ui->SafeAreaInsets().bottom, step.bottom);
  }
}

// The back key ---------------------------------------------------------

struct BackKey : UiTest {
  void SetUp() override {
    UiTest::SetUp();
    // Builds a button whose click makes its own probe note it, so a press of Panel is recorded as
    // "Panel.Note". The back key thus has to go through the button's ordinary click. Screen and
    // Later share priority 0 and are told apart by their order in the scene.
    auto back = [](const char* name, float x, int priority, const char* more = "") {
      return UiObject(name, x, 100, 120, 80,
                      std::string(R"({"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Canvas/)") + name +
                          R"(#PointerProbe", "method": "Note"}]}, {"type": "BackKeyButton", "priority": )" +
                          std::to_string(priority) + "}, " + Probe(name) + more);
    };
    // Cover: a picture over the panel's button (shown by the test that needs it).
    ASSERT_TRUE(LoadSceneText(UiScene(
        OverlayCanvas(back("Screen", 100, 0) + "," + back("Panel", 400, 1) + "," + back("Later", 700, 0) + "," +
                      UiObject("Cover", 400, 100, 300, 200, R"({"type": "Image"})", "", R"("active": false, )")))));
  }
  void PressBack() {
    // Down and up go into separate frames, so the key is released again when this returns and a
    // second call counts as a new press.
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
  // What a row hides stays hidden for the rows after it. With Panel gone, Screen and Later tie at
  // 0 and Later wins; with Later gone too, Screen is left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hide ? c.hide : "all shown");
    if (c.hide) Find(c.hide)->SetActive(false);
    Record().clear();
    PressBack();
    EXPECT_EQ(Record(), c.pressed ? std::vector<std::string>{c.pressed} : std::vector<std::string>{});
  }
}

TEST_F(BackKey, AButtonThatCannotBePressedDoesNotTakeTheKey) {
  // Panel stays visible and keeps the highest priority, so it is passed over just because it
  // cannot be pressed.
  Find("/Canvas/Panel")->GetComponent<Button>()->SetInteractable(false);
  PressBack();
  EXPECT_EQ(Record(), (std::vector<std::string>{"Later.Note"}));
}

TEST_F(BackKey, AButtonUnderAnOverlayDoesNotTakeTheKeyAsAFingerCouldNotReachIt) {
  // Cover spans x 250 to 550 and comes last in the canvas, so it lies over Panel (340 to 460) and
  // leaves Screen and Later clear. It has no button itself: a plain image is enough to block.
  Find("/Canvas/Cover")->SetActive(true);
  PressBack();
  EXPECT_EQ(Record(), (std::vector<std::string>{"Later.Note"}));
}

TEST_F(BackKey, OverAFullScreenAdTheKeyClosesTheAdAndPressesNothingUnderIt) {
  auto* ads = E().GetSystem<AdsSandbox>();
  ads->SetLoadFrames(1);
  InterstitialAd ad("pause");
  ad.LoadAd(AdRequest{});
  Frames(3);
  ad.Show();
  Frames(1);
  // Without this check the test could pass with no ad ever shown, as the later one asks for its
  // absence.
  ASSERT_TRUE(ads->ShowingFullScreenAd().has_value());
  PressBack();
  EXPECT_FALSE(ads->ShowingFullScreenAd().has_value());
  EXPECT_EQ(Record(), std::vector<std::string>{});
  PressBack();  // the next press is the game's again
  EXPECT_EQ(Record(), (std::vector<std::string>{"Panel.Note"}));
}

// Full-screen backgrounds -------------------------------------------------

struct Bleed : UiTest {
  UiSystem* ui = nullptr;
  void SetUp() override {
    UiTest::SetUp();
    // A background that bleeds, one that does not, and a bleeding picture
    // inside a full-screen panel.
    auto full = [](const char* name, bool bleed, const std::string& children = "") {
      // Writes the object's JSON by hand because the bleed flag belongs inside the RectTransform.
      // Dim sits in a panel that does not bleed, so bleeding has to reach past the parent's box as
      // well as the canvas's.
      return std::string(R"({"name": ")") + name +
             R"(", "components": [{"type": "RectTransform", "size": [1280, 720])" +
             (bleed ? R"(, "bleed": true)" : "") + R"(}, {"type": "Image"}, )" + Probe(name) + "]" +
             (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
    };
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
        full("Background", true) + "," + full("Layout", false) + "," +
        R"({"name": "Panel", "components": [{"type": "RectTransform", "size": [1280, 720]}], "children": [)" +
        full("Dim", true) + "]}"))));
    ui = E().GetSystem<UiSystem>();
  }
  Bounds Box(const char* path) {
    // As in the other fixture, a frame places the canvas for the new insets before the box is
    // read.
    Frames(1);
    return Find(path)->GetComponent<RectTransform>()->WorldBounds();
  }
};

TEST_F(Bleed, AFullScreenBackgroundCoversTheWholeScreenWhileTheLayoutKeepsToTheSafeArea) {
  struct Case {
    const char* what;
    ScreenInsets insets;
    Vec2 layoutMin, layoutMax;  // where the 1280 x 720 layout is evenly fitted
  };
  // The side that shrinks along with the inset one: 1191.1 wide under the 50 px banner, so the
  // layout spans x 44.4 to 1235.6; 686.25 high beside the 60 px notch, so it spans y 16.9 to
  // 703.1.
  const float banner = 1280 * 670.0f / 720, notch = 720 * 1220.0f / 1280;
  const Case cases[] = {{"none", {}, {0, 0}, {1280, 720}},
                        {"top banner", {0, 0, 0, 50}, {640 - banner / 2, 0}, {640 + banner / 2, 670}},
                        {"notch on the left", {60, 0, 0, 0}, {60, 360 - notch / 2}, {1280, 360 + notch / 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui->SetSafeAreaInsets("test", c.insets);
    // One bleeding picture directly under the canvas and one nested in a panel; both must reach
    // the screen's corners whatever the insets.
    for (const char* path : {"/Canvas/Background", "/Canvas/Panel/Dim"}) {
      SCOPED_TRACE(path);
      const Bounds b = Box(path);
      EXPECT_NEAR(b.min.x, 0, 0.5f);
      EXPECT_NEAR(b.min.y, 0, 0.5f);
      EXPECT_NEAR(b.max.x, 1280, 0.5f);
      EXPECT_NEAR(b.max.y, 720, 0.5f);
    }
    const Bounds layout = Box("/Canvas/Layout");
    EXPECT_NEAR(layout.min.x, c.layoutMin.x, 0.5f);
    EXPECT_NEAR(layout.min.y, c.layoutMin.y, 0.5f);
    EXPECT_NEAR(layout.max.x, c.layoutMax.x, 0.5f);
    EXPECT_NEAR(layout.max.y, c.layoutMax.y, 0.5f);
  }
}

TEST_F(Bleed, ATouchInTheBannersSideStripLandsOnTheTopmostBleedingPicture) {
  ui->SetSafeAreaInsets("banner", {0, 0, 0, 50});
  Frames(1);
  // The layout begins at x 44.4, so at x 5 just the two bleeding pictures can be hit. Dim comes
  // later in the scene and lies on top; Background must record nothing.
  Click({5, 360});  // left of the shrunken layout
  EXPECT_EQ(Record(), (std::vector<std::string>{"Dim.Down", "Dim.Up", "Dim.Click"}));
}

}  // namespace
