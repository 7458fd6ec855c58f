// Pixels of offscreen frames: where images, fills, labels and meshes land.
#include "platform/ui/image.h"
#include "sdl_test_support.h"

namespace {

using sdl_test::CanvasScene;
using sdl_test::FrameTest;
using sdl_test::IsBlack;
using sdl_test::IsRed;
using sdl_test::UiAt;

using RenderTest = FrameTest;

// A 100 x 60 image centred at (300, 200) covers x 250 to 350 and y 170 to 230. The red probes lie
// 2 pixels inside its corners and the black ones 5 pixels beyond each edge.
TEST_F(RenderTest, RedImageLandsWhereTheScenePlacesIt) {
  ASSERT_TRUE(LoadSceneText(CanvasScene(UiAt("Red", 300, 200, 100, 60, R"({"type": "Image", "color": "#ff0000"})"))));
  Draw();
  struct Probe {
    float x, y;
    bool red;
  } probes[] = {
      {300, 200, true},  {252, 172, true},  {348, 228, true},                      // centre and just inside the corners
      {245, 200, false}, {355, 200, false}, {300, 235, false}, {300, 165, false},  // just outside
      {900, 500, false},
  };
  for (const Probe& p : probes) EXPECT_EQ(IsRed(At(p.x, p.y)), p.red) << "at " << p.x << ", " << p.y;
}

// Covers two ways to reach zero alpha: the image's own colour, and an opaque red image whose
// CanvasGroup has alpha 0. Both must leave the black camera background showing.
TEST_F(RenderTest, ImageAtAlphaZeroIsNotDrawn) {
  ASSERT_TRUE(LoadSceneText(
      CanvasScene(UiAt("Clear", 640, 360, 200, 200, R"({"type": "Image", "color": [1, 0, 0, 0]})") + "," +
                  UiAt("Group", 200, 360, 200, 200,
                       R"({"type": "Image", "color": "#ff0000"}, {"type": "CanvasGroup", "alpha": 0})"))));
  Draw();
  EXPECT_TRUE(IsBlack(At(640, 360)));
  EXPECT_TRUE(IsBlack(At(200, 360)));
}

TEST_F(RenderTest, FillAmountHalfCutsAtTheMiddle) {
  struct Case {
    const char* method;
    int origin;
    float inX, inY, outX, outY;  // offsets from the centre
  } cases[] = {
      {"horizontal", 0, -40, 0, 40, 0},
      {"horizontal", 1, 40, 0, -40, 0},
      {"vertical", 0, 0, -40, 0, 40},
      {"vertical", 1, 0, 40, 0, -40},
      // Radial from the bottom, clockwise: the left half shows.
      {"radial360", 0, -40, 0, 40, 0},
  };
  // The image spans 540 to 740 across and 260 to 460 up, so a half fill cuts at x = 640 or y =
  // 360. The 40-pixel offsets land well within either half.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " origin " + std::to_string(c.origin));
    std::string img = std::string(R"({"type": "Image", "color": "#ff0000", "imageType": "filled", "fillMethod": ")") +
                      c.method + R"(", "fillOrigin": )" + std::to_string(c.origin) + R"(, "fillAmount": 0.5})";
    ASSERT_TRUE(LoadSceneText(CanvasScene(UiAt("Bar", 640, 360, 200, 200, img))));
    Draw();
    EXPECT_TRUE(IsRed(At(640 + c.inX, 360 + c.inY)));
    EXPECT_TRUE(IsBlack(At(640 + c.outX, 360 + c.outY)));
    // The cut is at the middle: 5 pixels either side of it.
    float dx = c.outX != 0 ? (c.outX > 0 ? 1.0f : -1.0f) : 0, dy = c.outY != 0 ? (c.outY > 0 ? 1.0f : -1.0f) : 0;
    // dx and dy form a unit step towards the empty side. For horizontal origin 0 the step is (1,
    // 0), so x = 635 must be red and x = 645 black.
    EXPECT_TRUE(IsRed(At(640 - 5 * dx, 360 - 5 * dy)));
    EXPECT_TRUE(IsBlack(At(640 + 5 * dx, 360 + 5 * dy)));
  }
}

TEST_F(RenderTest, TextLabelDrawsInsideItsRect) {
  ASSERT_TRUE(text->HasFont()) << "a label font is needed (fonts-sil-andika or fonts-dejavu-core)";
  ASSERT_TRUE(LoadSceneText(CanvasScene(UiAt(
      "Label", 640, 360, 400, 80,
      R"({"type": "Text", "text": "Open <color=#ff0000>wide</color>!", "fontSize": 40, "alignment": "middleCenter"})"))));
  Draw();
  int inside = 0, red = 0, outside = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      SDL_Color c = screen->Pixel(x, y);
      if (IsBlack(c)) continue;
      // The 400 x 80 rect centred at (640, 360) covers columns 440 to 839 and rows 320 to 399.
      // That band is symmetric about the middle of the 720 rows, so the test holds whether rows
      // are counted from the top or the bottom.
      bool in = x >= 440 && x < 840 && y >= 320 && y < 400;
      (in ? inside : outside)++;
      // Red pixels are counted within the inside total as well. Blended edge pixels below the
      // IsRed threshold count only as drawn.
      red += IsRed(c);
    }
  EXPECT_GT(inside, 300);
  EXPECT_GT(red, 50);  // the colour span
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, BoxInFrontOfTheCameraIsDrawnAndBehindItIsNot) {
  auto scene = [](float z) {
    return R"({"name": "W", "objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#000000"}]},
      {"name": "Box", "position": [0, 0, )" +
           std::to_string(z) + R"(], "components": [{"type": "MeshRenderer", "mesh": "box"}]}]})";
  };
  ASSERT_TRUE(LoadSceneText(scene(5)));
  Draw();
  EXPECT_FALSE(IsBlack(At(640, 360)));
  ASSERT_TRUE(LoadSceneText(scene(-5)));
  Draw();
  // Samples a grid of nine points over the frame instead of the centre alone, because a box behind
  // the camera that was projected anyway could land away from the middle.
  for (float x : {40.0f, 640.0f, 1240.0f})
    for (float y : {40.0f, 360.0f, 680.0f}) EXPECT_TRUE(IsBlack(At(x, y))) << x << ", " << y;
}

// The plane is centred below the camera, so part of it lies behind the eye. Points there cannot be
// divided by their depth meaningfully, and without the clip they could show up above the horizon.
TEST_F(RenderTest, FloorReachingBehindTheCameraIsClippedAtTheNearPlane) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "W", "objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#000000"}]},
      {"name": "Floor", "position": [0, -1, 0], "scale": [0.6, 1, 0.6],
       "components": [{"type": "MeshRenderer", "mesh": "plane"}]}]})"));
  Draw();
  // Reference y grows upwards, so 600 is in the upper part of the 720-high frame and 40 is near
  // its bottom edge.
  EXPECT_TRUE(IsBlack(At(640, 600)));  // above the horizon: nothing
  EXPECT_FALSE(IsBlack(At(640, 40)));  // the floor under the camera
}

}  // namespace
