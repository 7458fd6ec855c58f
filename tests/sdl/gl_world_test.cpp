// Pixels of the 3D world drawn with OpenGL ES into an offscreen frame:
// depth order, closed floors, fog, see-through surfaces, cameras in order
// of depth, and frames that repeat byte for byte.
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/transform.h"
#include "sdl/frame_renderer.h"
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"
#include "support/fixture.h"

namespace {

// Plain colours under a white ambient light, so a face shows its
// material's colour exactly.
const char* kAssets = R"({"assets": [
  {"kind": "material", "name": "Red", "color": [1, 0, 0, 1]},
  {"kind": "material", "name": "Green", "color": [0, 1, 0, 1]},
  {"kind": "material", "name": "Blue", "color": [0, 0, 1, 1]},
  {"kind": "material", "name": "White", "color": [1, 1, 1, 1]},
  {"kind": "material", "name": "HalfRed", "color": [1, 0, 0, 0.5]},
  {"kind": "texture", "name": "RedBlue", "pattern": "stripes", "color": "#ff0000", "secondColor": "#0000ff", "tiles": 2},
  {"kind": "material", "name": "Striped", "mainTexture": "RedBlue"},
  {"kind": "material", "name": "StripedTwice", "mainTexture": "RedBlue", "mainTextureScale": [2, 1]},
  {"kind": "model", "name": "Banner", "materials": ["Striped"], "parts": [
    {"name": "Cloth", "shape": "box", "size": [2, 2, 0.2]}]},
  {"kind": "model", "name": "TiledBanner", "materials": ["StripedTwice"], "parts": [
    {"name": "Cloth", "shape": "box", "size": [2, 2, 0.2]}]},
  {"kind": "model", "name": "Signal", "materials": ["Red"], "parts": [
    {"name": "Pivot", "shape": "sphere", "size": [0.2, 0.2, 0.2]},
    {"name": "Flag", "parent": "Pivot", "shape": "roundedBox", "size": [1, 1, 0.2], "radius": 0.1, "position": [1.5, 0, 0]}]},
  {"kind": "model", "name": "Ball", "materials": ["Red"], "parts": [
    {"name": "Ball", "shape": "sphere", "size": [1, 1, 1], "segments": 16}]},
  {"kind": "animationClip", "name": "Swing", "length": 1, "curves": [
    {"path": "Pivot", "component": "Transform", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 180]]}]}]})";

// Fixture that gives each test its own engine, an offscreen OpenGL ES target of 1280 by 720 and a
// renderer drawing into it. A test loads a scene with Load, steps and paints it with Draw, and
// reads pixels with At, often at a point that Screen has projected from the world. The frame
// renderer is built on both the screen's renderer and the text renderer, so it has to go before
// either of them.
struct GlWorldTest : testing_support::EngineTest {
  std::unique_ptr<sdlfront::TextRenderer> text;
  std::unique_ptr<sdlfront::Offscreen> screen;
  std::unique_ptr<sdlfront::FrameRenderer> frame;

  // Builds the engine itself instead of calling the base SetUp, because the assets folder has to
  // be in the options when the engine is constructed.
  void SetUp() override {
    std::string dir = testing_support::TempDir("glworld");
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before the engine can read it.
    std::ofstream(dir + "/world.assets.json") << kAssets;
    engine::EngineOptions o;
    o.memorySettings = true;
    o.assetsDir = dir;
    o.echoLog = false;
    engine = std::make_unique<engine::Engine>(o);
    text = std::make_unique<sdlfront::TextRenderer>();
    screen = std::make_unique<sdlfront::Offscreen>(1280, 720, sdlfront::OffscreenKind::Gl);
    // A fatal failure here skips the test body, but TearDown still runs. The text renderer is made
    // before this check, so TearDown can call through it, and resetting the empty frame pointer
    // does nothing.
    ASSERT_TRUE(screen->Ok()) << "no OpenGL ES 3 offscreen: " << screen->Why();
    frame = std::make_unique<sdlfront::FrameRenderer>(screen->Renderer(), *text);
    ASSERT_TRUE(frame->DrawsWithGl());
  }
  // Takes things down against the order of use. The frame renderer goes first, then the text
  // renderer gives up its textures while the SDL renderer that made them still exists, and only
  // then is the screen destroyed. SDL destroys a renderer's textures along with it, so releasing
  // them later would touch freed ones.
  void TearDown() override {
    frame.reset();
    text->ReleaseTextures();
    screen.reset();
    EngineTest::TearDown();
    text.reset();
  }
  // A scene of `objects` (after a white-ambient settings object).
  bool Load(const std::string& objects, const std::string& settings = "") {
    // Both arguments are spliced into JSON text. The settings continue the render settings
    // component after ambientLight, so they must start with a comma, as in `, "fog": true`. The
    // objects are a comma-separated list with no comma at either end.
    return LoadSceneText(R"({"name": "W", "assets": ["world.assets.json"], "objects": [
      {"name": "Look", "components": [{"type": "SceneRenderSettings", "ambientLight": [1, 1, 1, 1])" +
                         settings + "}]}, " + objects + "]}");
  }
  // Steps the engine one frame before painting, so a change made by a test takes effect in the
  // picture, and finishes the screen before any pixel is read. Because of that step, two calls in
  // a row paint two successive engine frames, not the same one.
  void Draw() {
    Frames(1);
    frame->Render(E(), sdlfront::Letterbox::Fit(1280, 720));
    screen->Finish();
  }
  SDL_Color At(engine::Vec2 p) { return screen->PixelAtReference(p); }
  // Where a world point lands through the named camera.
  engine::Vec2 Screen(const std::string& camera, engine::Vec3 world) {
    // The camera must be a root object, since its path is just a slash and its name. The checks
    // are not fatal: a point behind the camera or outside the frame is reported and still
    // returned, which explains a wrong colour that follows.
    engine::Vec3 s = Find("/" + camera)->GetComponent<engine::Camera>()->WorldToScreenPoint(world);
    EXPECT_GT(s.z, 0) << "behind the camera";
    EXPECT_TRUE(s.x >= 0 && s.x < 1280 && s.y >= 0 && s.y < 720) << "off screen: " << s.x << ", " << s.y;
    return {s.x, s.y};
  }
};

// The position and rotation text goes on the object, while the extra text goes inside the Camera
// component and so needs a leading comma. The magenta clear colour matches none of the materials,
// so a magenta pixel means nothing was drawn there. The overlay test passes a second
// backgroundColor this way and counts on the later key winning.
std::string Camera(const std::string& name, const std::string& at, const std::string& more = "") {
  return R"({"name": ")" + name + R"(", )" + at +
         R"(, "components": [{"type": "Camera", "clearFlags": "solidColor", "backgroundColor": "#ff00ff")" + more +
         "}]}";
}

// The transform text goes on the object itself. The material must be one named in the asset text
// above, and the mesh can be another shape, such as the plane used for floors.
std::string Box(const std::string& name, const std::string& material, const std::string& at,
                const std::string& mesh = "box") {
  return R"({"name": ")" + name + R"(", )" + at + R"(, "components": [{"type": "MeshRenderer", "mesh": ")" + mesh +
         R"(", "material": ")" + material + R"("}]})";
}

// Compares each channel separately and ignores alpha. With the default tolerance, pure red accepts
// red from 243 up and green and blue up to 12, which leaves room for rounding but not for a
// visible blend.
bool Is(SDL_Color c, int r, int g, int b, int tolerance = 12) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

std::string Show(SDL_Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// A positive turn about x tips the view down. At 30 degrees the middle of the view falls 0.577 for
// each unit of z, so from height 4 it passes z = 6 at about y = 0.54, near the objects placed
// there.
const std::string kLookingDown = R"("position": [0, 4, 0], "rotation": [30, 0, 0])";
const std::string kLookingAhead = R"("position": [0, 0, 0])";

// The floor is listed after the box, so painting in list order alone would cover the upper half of
// the box as well. Only a depth comparison for each pixel gives red above the floor and green
// below.
TEST_F(GlWorldTest, BoxSunkIntoTheFloorShowsOnlyAboveIt) {
  ASSERT_TRUE(Load(Camera("Eye", kLookingDown) + ", " +
                   Box("Box", "Red", R"("position": [0, 0, 6], "scale": [2, 2, 2])") + ", " +
                   Box("Floor", "Green", R"("position": [0, 0, 6], "scale": [3, 1, 3])", "plane")));
  ASSERT_LT(Find("/Eye")->GetTransform().Forward().y, 0) << "the camera should look down";
  Draw();
  // Both points lie on the box's front face at z = 5, half a unit above and below the floor at y =
  // 0. The line of sight from (0, 4, 0) to the lower one meets the floor at z = 4.44, before it
  // reaches the box, so that pixel must be green.
  const SDL_Color above = At(Screen("Eye", {0, 0.5f, 5})), below = At(Screen("Eye", {0, -0.5f, 5}));
  EXPECT_TRUE(Is(above, 255, 0, 0)) << Show(above);
  EXPECT_TRUE(Is(below, 0, 255, 0)) << "the sunk half shows through the floor: " << Show(below);
}

TEST_F(GlWorldTest, NearBoxCoversTheFarOneWhateverTheOrder) {
  const std::string nearBox = Box("Near", "Red", R"("position": [0, 0, 5])");
  const std::string farBox = Box("Far", "Blue", R"("position": [0, 0, 10], "scale": [4, 4, 4])");
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near box listed first" : "far box listed first");
    ASSERT_TRUE(
        Load(Camera("Eye", kLookingAhead) + ", " + (nearFirst ? nearBox + ", " + farBox : farBox + ", " + nearBox)));
    Draw();
    EXPECT_TRUE(Is(At({640, 360}), 255, 0, 0)) << Show(At({640, 360}));
    // The far box spans x from -2 to 2 with its front face at z = 8. The sight line to x = 1.5
    // there passes the near box's front, at z = 4.5, at x = 0.84, clear of its edge at 0.5, so the
    // far box shows.
    const SDL_Color beside = At(Screen("Eye", {1.5f, 0, 8}));
    EXPECT_TRUE(Is(beside, 0, 0, 255)) << Show(beside);
  }
}

// The camera is shifted and turned by uneven amounts and looks steeply down, so the floor should
// fill the frame. Every pixel is checked because a gap could be a single pixel wide. The tolerance
// of 60 also counts pixels where the background is only partly covered, with red and blue down to
// 195 and green up to 60.
TEST_F(GlWorldTest, ClosedFloorLetsNoBackgroundThrough) {
  ASSERT_TRUE(Load(Camera("Eye", R"("position": [0.37, 3, -1.1], "rotation": [50, 13, 0])") + ", " +
                   Box("Floor", "Green", R"("position": [0, 0, 0], "scale": [10, 1, 10])", "plane")));
  Draw();
  int background = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) background += Is(screen->Pixel(x, y), 255, 0, 255, 60);
  EXPECT_EQ(background, 0);
}

TEST_F(GlWorldTest, FogDarkensWithDistance) {
  ASSERT_TRUE(Load(Camera("Eye", kLookingAhead) + ", " + Box("Near", "White", R"("position": [-1.5, 0, 4])") + ", " +
                       Box("Far", "White", R"("position": [4, 0, 14], "scale": [2, 2, 2])"),
                   R"(, "fog": true, "fogColor": [0, 0, 0, 1], "fogDensity": 0.1)"));
  Draw();
  // Both points are on front faces: the near box's at 4 - 0.5 and the far one's at 14 - 1. The
  // boxes are white and the fog is black, so the red channel directly shows the share of light
  // that the fog lets through.
  const SDL_Color nearPx = At(Screen("Eye", {-1.5f, 0, 3.5f})), farPx = At(Screen("Eye", {4, 0, 13}));
  // exp(-0.1 d): about 0.7 of white at 3.5 units, 0.27 at 13.6.
  EXPECT_NEAR(nearPx.r, 255 * 0.70, 14) << Show(nearPx);
  // The straight distance is the root of 4 * 4 + 13 * 13, or 13.6, which gives 0.257 and a red of
  // about 65. Depth alone, 13, would give about 69. The tolerance accepts both, so this does not
  // settle which of the two the fog uses.
  EXPECT_NEAR(farPx.r, 255 * 0.26, 14) << Show(farPx);
}

// The sea's water: a thick fog whose colour is 60 % opaque tints a far red
// wall towards blue but never hides it, on both paths; an opaque fog of the
// same thickness does.
TEST_F(GlWorldTest, ASeeThroughFogTintsInsteadOfHiding) {
  // The fog's alpha limits how much it can cover. The wall's face is at 13.5, and exp(-1.5 * 13.5)
  // is practically 0, so the fog is at its limit there. With alpha 0.6, 0.4 of the red is left,
  // 102, and blue reaches 0.6 * 255 = 153. With alpha 1 no red is left.
  struct Case {
    float alpha;
    int red, blue;
  } cases[] = {{0.6f, 102, 153}, {1, 0, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    ASSERT_TRUE(
        Load(Camera("Eye", kLookingAhead) + ", " + Box("Far", "Red", R"("position": [0, 0, 14], "scale": [8, 8, 1])"),
             R"(, "fog": true, "fogColor": [0, 0, 1, )" + std::to_string(c.alpha) + R"(], "fogDensity": 1.5)"));
    Draw();
    const SDL_Color gl = At({640, 360});
    EXPECT_NEAR(gl.r, c.red, 12) << Show(gl);
    EXPECT_NEAR(gl.b, c.blue, 12) << Show(gl);
    sdlfront::Offscreen soft(1280, 720, sdlfront::OffscreenKind::Software);
    ASSERT_TRUE(soft.Ok());
    {
      // The inner block destroys the painter before the offscreen it draws on. No engine frame
      // runs between the two renderings, so the software path paints the same scene state as the
      // GL path did.
      sdlfront::FrameRenderer painter(soft.Renderer(), *text);
      painter.Render(E(), sdlfront::Letterbox::Fit(1280, 720));
      soft.Finish();
    }
    const SDL_Color sw = soft.PixelAtReference({640, 360});
    EXPECT_NEAR(sw.r, c.red, 12) << Show(sw);
    EXPECT_NEAR(sw.b, c.blue, 12) << Show(sw);
  }
  text->ReleaseTextures();
}

TEST_F(GlWorldTest, SeeThroughBoxBlendsOverAnOpaqueOne) {
  // Listed first, so it is drawn over what is behind it only by sorting.
  ASSERT_TRUE(Load(Camera("Eye", kLookingAhead) + ", " + Box("Glass", "HalfRed", R"("position": [0, 0, 5])") + ", " +
                   Box("Wall", "Blue", R"("position": [0, 0, 10], "scale": [4, 4, 4])")));
  Draw();
  const SDL_Color c = At({640, 360});
  // Half of 255 red over half of 255 blue gives about 128 of each. This also shows that the glass
  // blends once: if its back face were blended too, red would rise to about 191 and blue fall to
  // about 64.
  EXPECT_TRUE(Is(c, 128, 0, 128)) << Show(c);
  const SDL_Color wall = At(Screen("Eye", {1.5f, 0, 8}));
  EXPECT_TRUE(Is(wall, 0, 0, 255)) << Show(wall);
}

// The overlay camera stands at x = 100, where it sees only the blue box, and fills the right half
// of the frame. The red box is 20 wide, so it would run on into that half if the overlay did not
// clear and paint over it. The last check is in the left half, which the overlay's clear must
// leave alone.
TEST_F(GlWorldTest, CameraOfHigherDepthDrawsOverTheFirstInItsViewport) {
  // The overlay camera is listed first: drawing order comes from depth.
  ASSERT_TRUE(Load(
      Camera("Overlay", R"("position": [100, 0, 0])",
             R"(, "depth": 1, "backgroundColor": "#00ff00", "viewportOrigin": [0.5, 0], "viewportSize": [0.5, 1])") +
      ", " + Camera("Main", kLookingAhead) + ", " +
      Box("Wide", "Red", R"("position": [0, 0, 5], "scale": [20, 1, 1])") + ", " +
      Box("Mark", "Blue", R"("position": [100, 0, 5])")));
  Draw();
  EXPECT_TRUE(Is(At({320, 360}), 255, 0, 0)) << Show(At({320, 360}));    // the main camera's box
  EXPECT_TRUE(Is(At({960, 360}), 0, 0, 255)) << Show(At({960, 360}));    // the overlay's box
  EXPECT_TRUE(Is(At({1200, 360}), 0, 255, 0)) << Show(At({1200, 360}));  // the overlay's own clear
  EXPECT_TRUE(Is(At({320, 600}), 255, 0, 255)) << Show(At({320, 600}));  // the main camera's clear
}

TEST_F(GlWorldTest, TheInterfaceDrawsWholeOverAWorldOfSeveralCameras) {
  // The last camera draws in the right half only, behind its own scissor;
  // the bar across the screen drawn after the world must show in both
  // halves, frame after frame; and on a letterboxed screen the bars keep
  // the black they are cleared to, not a camera's background.
  const std::string scene =
      Camera("Overlay", R"("position": [100, 0, 0])",
             R"(, "depth": 1, "backgroundColor": "#00ff00", "viewportOrigin": [0.5, 0], "viewportSize": [0.5, 1])") +
      ", " + Camera("Main", kLookingAhead) +
      R"(, {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "position": [0, -260, 0], "components": [
          {"type": "RectTransform", "size": [1200, 40]}, {"type": "Image", "color": "#ffff00"}]}]})";
  ASSERT_TRUE(Load(scene));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    Draw();
    EXPECT_TRUE(Is(At({200, 100}), 255, 255, 0)) << Show(At({200, 100}));
    EXPECT_TRUE(Is(At({1000, 100}), 255, 255, 0)) << Show(At({1000, 100}));
    EXPECT_TRUE(Is(At({200, 400}), 255, 0, 255)) << Show(At({200, 400}));  // the main camera's clear
  }
  frame.reset();
  text->ReleaseTextures();
  screen = std::make_unique<sdlfront::Offscreen>(1280, 800, sdlfront::OffscreenKind::Gl);
  ASSERT_TRUE(screen->Ok()) << screen->Why();
  frame = std::make_unique<sdlfront::FrameRenderer>(screen->Renderer(), *text);
  for (int i = 0; i < 2; ++i) {
    Frames(1);
    frame->Render(E(), sdlfront::Letterbox::Fit(1280, 800));
    screen->Finish();
    EXPECT_TRUE(Is(screen->Pixel(640, 10), 0, 0, 0, 2)) << "frame " << i + 1 << ": " << Show(screen->Pixel(640, 10));
    EXPECT_TRUE(Is(screen->Pixel(300, 400), 255, 0, 255)) << Show(screen->Pixel(300, 400));
  }
}

TEST_F(GlWorldTest, ModelPartFollowsItsAnimationClipOnScreen) {
  ASSERT_TRUE(Load(Camera("Eye", R"("position": [0, 0, -6])") + R"(, {"name": "Signal", "components": [
      {"type": "ModelRenderer", "model": "Signal"}, {"type": "Animation", "clip": "Swing"}]})"));
  Draw();  // the first frame: the flag on the right
  // The flag is 0.2 thick, so its near face is at z = -0.1. The camera does not move, so both
  // points are worked out once and used again after the swing. A half turn about z carries the
  // flag's centre from x = 1.5 to x = -1.5.
  const engine::Vec2 right = Screen("Eye", {1.5f, 0, -0.1f}), left = Screen("Eye", {-1.5f, 0, -0.1f});
  EXPECT_TRUE(Is(At(right), 255, 0, 0)) << Show(At(right));
  EXPECT_TRUE(Is(At(left), 255, 0, 255)) << Show(At(left));
  Frames(70);  // past the end of the clip: turned half round
  Draw();
  EXPECT_TRUE(Is(At(left), 255, 0, 0)) << Show(At(left));
  EXPECT_TRUE(Is(At(right), 255, 0, 255)) << Show(At(right));
}

// A model part lays its material's pattern over its faces: two stripes,
// red then blue across the face, not their purple mean; the material's
// tiling repeats them.
TEST_F(GlWorldTest, StripedTextureShowsBothColoursOnABox) {
  // The box spans x from -1 to 1. Two stripes across it are each 1 wide, red then blue, with
  // centres at -0.5 and 0.5. A tiling of 2 makes four stripes 0.5 wide, with centres at -0.75,
  // -0.25, 0.25 and 0.75. Sampling at the centres keeps clear of the blended edges.
  struct Case {
    const char* model;
    std::vector<std::pair<float, bool>> redAt;  // x on the face, red (else blue)
  } cases[] = {
      {"Banner", {{-0.5f, true}, {0.5f, false}}},
      {"TiledBanner", {{-0.75f, true}, {-0.25f, false}, {0.25f, true}, {0.75f, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    ASSERT_TRUE(Load(Camera("Eye", R"("position": [0, 0, -6])") + R"(, {"name": "Banner", "components": [
      {"type": "ModelRenderer", "model": ")" +
                     c.model + R"("}]})"));
    Draw();
    for (auto [x, red] : c.redAt) {
      SCOPED_TRACE(x);
      const engine::Vec2 p = Screen("Eye", {x, 0, -0.1f});
      EXPECT_TRUE(red ? Is(At(p), 255, 0, 0) : Is(At(p), 0, 0, 255)) << Show(At(p));
    }
    const engine::Vec2 beside = Screen("Eye", {1.5f, 0, -0.1f});
    EXPECT_TRUE(Is(At(beside), 255, 0, 255)) << Show(At(beside));  // the background, beside the box
  }
}

// Each mesh lives on the GPU: copies of one mesh go out in one draw, what
// is behind the camera is not sent, and a frame of a still scene uploads
// only the copies' own data, no mesh again.
TEST_F(GlWorldTest, CopiesOfAMeshAreOneDrawAndAStillFrameUploadsNoMesh) {
  std::string boxes;
  for (int i = 0; i < 6; ++i)
    boxes += ", " + Box("Box" + std::to_string(i), "Red",
                        R"("position": [)" + std::to_string(i - 2.5f) + R"(, 0, 6], "scale": [0.5, 0.5, 0.5])");
  ASSERT_TRUE(Load(Camera("Eye", kLookingAhead) + boxes + ", " + Box("Behind", "Red", R"("position": [0, 0, -6])")));
  Draw();
  Draw();
  const sdlfront::FrameStats& s = frame->Stats();
  EXPECT_EQ(s.worldDraws, 1u);
  EXPECT_EQ(s.worldTriangles, 6u * 12u) << "the box behind the camera is left out";
  EXPECT_GT(s.worldUploadBytes, 0u);
  EXPECT_LT(s.worldUploadBytes, 6u * 200u) << "a box's corners are uploaded once, not every frame";
  EXPECT_TRUE(Is(At(Screen("Eye", {-2.5f, 0, 5.75f})), 255, 0, 0));
}

// A round part seen small is drawn with a coarser copy of its mesh, one
// whose outline strays less than half a pixel; near it has every
// triangle. A part keeps its copy until the next one is well within that
// (no flicker at the switching distance), while one that appears there
// takes the coarsest that fits.
TEST_F(GlWorldTest, RoundPartsSeenSmallAreDrawnWithFewerTriangles) {
  const std::string renderer = R"(, "components": [{"type": "ModelRenderer", "model": "Ball"}]})";
  ASSERT_TRUE(Load(Camera("Eye", kLookingAhead) + R"(, {"name": "Ball", "position": [0, 0, 3])" + renderer +
                   R"(, {"name": "Later", "position": [0, 0, -5])" + renderer));
  const auto* ball = E().Assets().Find<engine::Model>("Ball");
  ASSERT_NE(ball, nullptr);
  const std::vector<engine::CoarserMesh>& coarser = *ball->PartCoarser(0);
  ASSERT_EQ(coarser.size(), 2u);
  const size_t full = ball->PartMesh(0)->TriangleCount(), half = coarser[0].mesh.TriangleCount(),
               quarter = coarser[1].mesh.TriangleCount();
  // Where the quarter copy's outline strays `pixels` (the sphere's
  // nearest point at 360 pixels per unit times tan 30 degrees away).
  const float radius = 0.5f;
  auto at = [&](float pixels) { return radius + 360 * coarser[1].error / (pixels * std::tan(engine::kPi / 6)); };
  engine::Transform& t = Find("/Ball")->GetTransform();
  t.SetPosition({0, 0, 3});
  Draw();
  EXPECT_EQ(frame->Stats().worldTriangles, full);
  EXPECT_TRUE(Is(At({640, 360}), 255, 0, 0)) << Show(At({640, 360}));
  t.SetPosition({0, 0, at(0.3f)});
  Draw();
  EXPECT_EQ(frame->Stats().worldTriangles, quarter);
  EXPECT_TRUE(Is(At({640, 360}), 255, 0, 0)) << Show(At({640, 360}));
  t.SetPosition({0, 0, 3});
  Draw();
  t.SetPosition({0, 0, at(0.45f)});  // fits, not well within
  Draw();
  EXPECT_EQ(frame->Stats().worldTriangles, half) << "the part went straight from its full mesh to the coarsest";
  Draw();
  EXPECT_EQ(frame->Stats().worldTriangles, half) << "the part changed its copy standing still";
  Find("/Later")->GetTransform().SetPosition({2, 0, at(0.45f)});  // out from behind the camera
  Draw();
  EXPECT_EQ(frame->Stats().worldTriangles, half + quarter);
}

// A model built again gets new meshes, perhaps where the old ones were
// in memory and with as many corners: the picture follows the new shape.
TEST_F(GlWorldTest, AModelBuiltAgainShowsItsNewShape) {
  ASSERT_TRUE(Load(Camera("Eye", R"("position": [0, 0, -6])") +
                   R"(, {"name": "Banner", "components": [{"type": "ModelRenderer", "model": "Banner"}]})"));
  Draw();
  const engine::Vec2 beside = Screen("Eye", {1.5f, 0, -0.1f});
  ASSERT_TRUE(Is(At(beside), 255, 0, 255)) << Show(At(beside));
  auto* banner = E().Assets().Find<engine::Model>("Banner");
  ASSERT_NE(banner, nullptr);
  banner->parts[0].size = {4, 2, 0.2f};
  ASSERT_TRUE(banner->Build());
  Draw();
  EXPECT_FALSE(Is(At(beside), 255, 0, 255)) << "still the old, narrow banner: " << Show(At(beside));
}

TEST_F(GlWorldTest, SoftwareFallbackStillDrawsTheWorld) {
  ASSERT_TRUE(Load(Camera("Eye", kLookingAhead) + ", " + Box("Near", "Red", R"("position": [0, 0, 5])")));
  // Steps the engine without Draw, so the picture comes only from the software painter below. The
  // painter finds out from the renderer it is given that it cannot use GL.
  Frames(1);
  sdlfront::Offscreen soft(1280, 720, sdlfront::OffscreenKind::Software);
  ASSERT_TRUE(soft.Ok());
  EXPECT_FALSE(soft.UsesGl());
  sdlfront::FrameRenderer painter(soft.Renderer(), *text);
  EXPECT_FALSE(painter.DrawsWithGl());
  painter.Render(E(), sdlfront::Letterbox::Fit(1280, 720));
  soft.Finish();
  EXPECT_TRUE(Is(soft.PixelAtReference({640, 360}), 255, 0, 0)) << Show(soft.PixelAtReference({640, 360}));
  EXPECT_TRUE(Is(soft.PixelAtReference({100, 100}), 255, 0, 255)) << Show(soft.PixelAtReference({100, 100}));
  // The text renderer belongs to the fixture and outlives the local offscreen, so textures it may
  // have made for that renderer are released while the renderer still exists.
  text->ReleaseTextures();
}

// The scene holds curved meshes, a see-through one and fog, but nothing that moves. Each pass
// steps the engine one more frame, and the pictures must still be equal.
TEST_F(GlWorldTest, SameFrameTwiceGivesTheSamePngBytes) {
  ASSERT_TRUE(Load(Camera("Eye", kLookingDown) + ", " +
                       Box("Ball", "Red", R"("position": [0.3, 0.5, 6], "rotation": [10, 20, 30])", "sphere") + ", " +
                       Box("Glass", "HalfRed", R"("position": [-1, 0.5, 5])", "capsule") + ", " +
                       Box("Floor", "Green", R"("position": [0, 0, 6], "scale": [3, 1, 3])", "plane"),
                   R"(, "fog": true, "fogDensity": 0.05)"));
  std::string bytes[2];
  for (int i = 0; i < 2; ++i) {
    // Follows the order in TearDown: first the frame renderer, then the textures, then the screen.
    // The new offscreen is constructed before the assignment destroys the old one, so the two
    // exist together for a moment.
    if (i == 1) {  // a fresh context, as a second `doctor shot` would have
      frame.reset();
      text->ReleaseTextures();
      screen = std::make_unique<sdlfront::Offscreen>(1280, 720, sdlfront::OffscreenKind::Gl);
      frame = std::make_unique<sdlfront::FrameRenderer>(screen->Renderer(), *text);
    }
    Draw();
    const std::string path = testing_support::TempDir("glshot") + "/shot.png";
    ASSERT_TRUE(screen->SavePng(path));
    std::ifstream in(path, std::ios::binary);
    bytes[i].assign(std::istreambuf_iterator<char>(in), {});
  }
  // Two files that could not be read would both give empty strings and compare equal, so the size
  // is checked first.
  ASSERT_GT(bytes[0].size(), 1000u);
  // Compared inside EXPECT_TRUE so that a mismatch does not print both binary files into the test
  // log.
  EXPECT_TRUE(bytes[0] == bytes[1]);
}

}  // namespace
