/*
 * Checks how transparent a UI graphic is drawn and in which order graphics are drawn. The tests
 * build a small scene as JSON text, load it into the fixture's engine and read the result from the
 * loaded components. The final alpha is a product: the colour's own alpha, the canvas alpha that a
 * fade changes, and the alpha of the enabled canvas groups above. The last test reads the UI
 * system's draw list, where inactive and disabled objects must not turn up.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;
using Strings = std::vector<std::string>;

namespace {

TEST_F(UiTest, CrossFadeAlphaFadesTheMultiplierOverTime) {
  struct Case {
    float duration;
    bool ignoreTimeScale;
    float timeScale;
    int frames;  // of 1/60 s
    // The canvas alpha alone, without the colour's 0.8. A fade from 1 to 0 over 1 s stands at 0.5
    // after 30 frames and rests at 0 after 90, past its end; a duration of 0 takes effect with no
    // frame run.
    float expected;
  } cases[] = {
      {1, false, 1, 30, 0.5f}, {1, false, 0, 30, 1}, {1, true, 0, 30, 0.5f}, {1, false, 1, 90, 0}, {0, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.duration << " s, real " << c.ignoreTimeScale << ", scale " << c.timeScale
                                    << ", " << c.frames << " frames");
    ASSERT_TRUE(LoadSceneText(
        UiScene(OverlayCanvas(UiObject("Fade", 300, 300, 100, 100, R"({"type": "Image", "color": [1, 1, 1, 0.8]})")))));
    E().GetTime().SetTimeScale(c.timeScale);
    auto* img = Get<Image>("/Canvas/Fade");
    img->CrossFadeAlpha(0, c.duration, c.ignoreTimeScale);
    Frames(c.frames);
    EXPECT_NEAR(img->CanvasAlpha(), c.expected, 1e-4);
    EXPECT_NEAR(img->DrawAlpha(), 0.8f * c.expected, 1e-4);
    EXPECT_FLOAT_EQ(img->color.a, 0.8f);  // the colour itself is left alone
  }
}

TEST_F(UiTest, DrawAlphaMultipliesColourFadeAndGroups) {
  struct Case {
    const char* what;
    std::string outer, inner;
    // Colour alpha times group alphas: 0.8 * 0.5 * 0.5 = 0.2 with two nested groups, but 0.8 * 0.5
    // = 0.4 when the inner one ignores its parents.
    float expected;
  } cases[] = {
      {"no groups", "", "", 0.8f},
      {"nested groups multiply", R"({"type": "CanvasGroup", "alpha": 0.5})",
       R"(, {"type": "CanvasGroup", "alpha": 0.5})", 0.2f},
      {"a group that ignores its parents", R"({"type": "CanvasGroup", "alpha": 0.5})",
       R"(, {"type": "CanvasGroup", "alpha": 0.5, "ignoreParentGroups": true})", 0.4f},
      {"a disabled group counts for nothing", R"({"type": "CanvasGroup", "alpha": 0.5, "enabled": false})", "", 0.8f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
        UiObject("Outer", 300, 300, 10, 10, c.outer,
                 UiChild("Img", 0, 0, 100, 100, R"({"type": "Image", "color": [1, 0, 0, 0.8]})" + c.inner))))));
    auto* img = Get<Image>("/Canvas/Outer/Img");
    EXPECT_NEAR(img->DrawAlpha(), c.expected, 1e-6);
    img->SetCanvasAlpha(0.5f);
    EXPECT_NEAR(img->DrawColor().a, c.expected * 0.5f, 1e-6);
    // Fading touches alpha only; red is not premultiplied.
    EXPECT_EQ(img->DrawColor().r, 1);
  }
}

TEST_F(UiTest, TextRunColoursCarryTheLabelsAlpha) {
  ASSERT_TRUE(LoadSceneText(UiScene(
      OverlayCanvas(UiObject("Label", 300, 300, 300, 40,
                             R"({"type": "Text", "color": [0, 0, 1, 0.5], "text": "a<color=#ff000080>b</color>"})")))));
  auto* t = Get<Text>("/Canvas/Label");
  const auto& runs = t->Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(t->RunColor(runs[0]), Color(0, 0, 1, 0.5f));
  Color b = t->RunColor(runs[1]);
  EXPECT_EQ(b.r, 1);
  // The tag's alpha, 80 in hex, is 128 of 255 and is multiplied by the label's 0.5, giving about
  // 0.251.
  EXPECT_NEAR(b.a, 0.5f * 128 / 255, 1e-6);
}

TEST_F(UiTest, DrawListFollowsCanvasOrderThenTheHierarchy) {
  const std::string img = R"({"type": "Image"})";
  ASSERT_TRUE(LoadSceneText(
      UiScene(R"({"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera"}]},)" +
              OverlayCanvas(UiObject("P", 300, 300, 10, 10, img,
                                     UiChild("C1", 0, 0, 10, 10, img) + "," +
                                         UiObject("C2", 640, 360, 10, 10, img, "", R"("active": false, )") + "," +
                                         UiChild("C3", 0, 0, 10, 10, R"({"type": "Image", "enabled": false})")) +
                                "," + UiObject("Q", 300, 300, 10, 10, img) + "," +
                                UiObject("N", 300, 300, 10, 10, R"({"type": "Canvas", "enabled": false})",
                                         UiChild("R", 0, 0, 10, 10, img)),
                            "", "A") +
              "," + OverlayCanvas(UiObject("X", 300, 300, 10, 10, img), R"("sortingOrder": -1)", "B") + "," +
              OverlayCanvas(UiObject("Y", 300, 300, 10, 10, img),
                            R"("renderMode": "camera", "worldCamera": "/Cam", "sortingOrder": 5)", "OnCamera"))));
  Strings order;
  for (const UiDrawItem& item : E().GetSystem<UiSystem>()->DrawList())
    order.push_back(item.canvas->Owner().Name() + ":" + item.graphic->Owner().Name());
  // The camera canvas comes first despite its sortingOrder of 5, then the overlays, B at -1 before
  // A. Within A a parent precedes its children and siblings keep their order. C2 is inactive, C3
  // disabled, and R sits under a disabled nested canvas, so none of them is listed.
  EXPECT_EQ(order, (Strings{"OnCamera:Y", "B:X", "A:P", "A:C1", "A:Q"}));
}

}  // namespace
