// The mini-map drawn: icons where their objects are around the map's
// target, turned with it, kept inside the rim, shown and hidden by the
// canvas group the mini-map glue raises.
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "sdl_test_support.h"

namespace {

using sdl_test::CanvasScene;
using sdl_test::FrameTest;
using sdl_test::IsRed;
using sdl_test::UiAt;

struct MiniMapDraw : FrameTest {
  // A map 200 across at the screen's centre showing 20 units of the world.
  void Load(const std::string& map, const std::string& item) {
    ASSERT_TRUE(LoadSceneText(CanvasScene(
        UiAt("Map", 640, 360, 200, 200, R"({"type": "MiniMap", "worldSize": 20, "target": "/Robot")" + map + "}"), "",
        R"(, {"name": "Robot"}, {"name": "Box", "position": [5, 0, 0], "components": [
             {"type": "MiniMapItem", "icon": "square", "iconColor": "#ff0000", "iconSize": 20}, )" +
            item + "]}")));
  }
};

TEST_F(MiniMapDraw, IconsSitAroundTheTargetAndTurnWithIt) {
  struct Case {
    const char* map;
    float yaw;
    engine::Vec3 box;
    float x, y;  // where the icon shows
  } cases[] = {
      {"", 0, {5, 0, 0}, 690, 360},                                // east: to the right, half way out
      {"", 0, {0, 0, -5}, 640, 310},                               // south: below
      {R"(, "rotateWithTarget": true)", 90, {5, 0, 0}, 640, 410},  // facing east: east is up
      {R"(, "rotateWithTarget": true)", 90, {0, 0, 5}, 590, 360},  // and north to the left
      {"", 0, {100, 0, 0}, 716, 360},                              // far away: waits inside the rim
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Load(c.map, R"({"type": "CanvasGroup", "alpha": 1})");
    Find("/Robot")->GetTransform().SetEulerAngles({0, c.yaw, 0});
    Find("/Box")->GetTransform().SetPosition(c.box);
    Draw();
    EXPECT_TRUE(IsRed(At(c.x, c.y)));
    EXPECT_FALSE(IsRed(At(1280 - c.x, 720 - c.y))) << "not on the other side";
  }
}

TEST_F(MiniMapDraw, AHiddenIconAndAHiddenMapDrawNothing) {
  Load("", R"({"type": "CanvasGroup", "alpha": 0})");
  Draw();
  EXPECT_FALSE(IsRed(At(690, 360)));
  Find("/Box")->GetComponent<engine::CanvasGroup>()->alpha = 1;
  Draw();
  EXPECT_TRUE(IsRed(At(690, 360)));
  Find("/Canvas/Map")->SetActive(false);
  Draw();
  EXPECT_FALSE(IsRed(At(690, 360)));
}

TEST_F(MiniMapDraw, AnAreaShowsTheGroundItCoversCutAtTheRim) {
  // A red slab 4 wide and 100 long through the middle, along z.
  ASSERT_TRUE(LoadSceneText(
      CanvasScene(UiAt("Map", 640, 360, 200, 200, R"({"type": "MiniMap", "worldSize": 20, "target": "/Robot"})"), "",
                  R"(, {"name": "Robot"}, {"name": "Road", "scale": [4, 1, 100], "components": [
           {"type": "MiniMapItem", "icon": "area", "iconColor": "#ff0000"}]})")));
  Draw();
  EXPECT_TRUE(IsRed(At(640, 360)));
  EXPECT_TRUE(IsRed(At(655, 440)));
  EXPECT_FALSE(IsRed(At(640, 470))) << "outside the disc";
  EXPECT_FALSE(IsRed(At(670, 360))) << "beside the slab";
}

TEST_F(MiniMapDraw, TheSoftwarePathDrawsTheSameMap) {
  Load(R"(, "rotateWithTarget": true)", R"({"type": "CanvasGroup", "alpha": 1})");
  Find("/Robot")->GetTransform().SetEulerAngles({0, 90, 0});
  sdlfront::Offscreen soft(1280, 720, sdlfront::OffscreenKind::Software);
  ASSERT_TRUE(soft.Ok()) << soft.Why();
  {
    sdlfront::FrameRenderer painter(soft.Renderer(), *text);
    EXPECT_FALSE(painter.DrawsWithGl());
    Frames(1);
    painter.Render(E(), sdlfront::Letterbox::Fit(1280, 720));
    soft.Finish();
  }
  EXPECT_TRUE(IsRed(soft.PixelAtReference({640, 410})));  // facing east: east is up
  EXPECT_FALSE(IsRed(soft.PixelAtReference({690, 360})));
}

}  // namespace
