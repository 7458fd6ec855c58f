// Headless frames for the front-end tests: an engine, an offscreen
// 1280 x 720 surface and the frame renderer, plus scene text helpers.
#pragma once
#include <memory>
#include <string>

#include "sdl/frame_renderer.h"
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"
#include "support/fixture.h"

namespace sdl_test {

struct FrameTest : testing_support::EngineTest {
  std::unique_ptr<sdlfront::TextRenderer> text;
  std::unique_ptr<sdlfront::Offscreen> screen;
  std::unique_ptr<sdlfront::FrameRenderer> frame;

  void SetUp() override {
    EngineTest::SetUp();
    text = std::make_unique<sdlfront::TextRenderer>();
    screen = std::make_unique<sdlfront::Offscreen>(1280, 720);
    ASSERT_TRUE(screen->Ok()) << SDL_GetError();
    frame = std::make_unique<sdlfront::FrameRenderer>(screen->Renderer(), *text);
  }
  void TearDown() override {
    frame.reset();
    text->ReleaseTextures();
    screen.reset();
    EngineTest::TearDown();
    text.reset();
  }
  // One frame stepped and drawn.
  void Draw() {
    Frames(1);
    frame->Render(E(), sdlfront::Letterbox::Fit(1280, 720));
    screen->Finish();
  }
  SDL_Color At(float x, float y) { return screen->PixelAtReference({x, y}); }
};

// An overlay canvas scene; `children` are UI objects placed by UiAt.
inline std::string CanvasScene(const std::string& children, const std::string& camera = "",
                               const std::string& extraObjects = "") {
  std::string cam =
      camera.empty()
          ? R"({"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#000000"}]})"
          : camera;
  return R"({"name": "T", "assets": ["ui.assets.json"], "objects": [)" + cam + extraObjects +
         R"(, {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + children + "]}]}";
}

// A UI object centred at screen (x, y), size w x h, with more components.
inline std::string UiAt(const std::string& name, float x, float y, float w, float h, const std::string& components) {
  auto n = [](float f) { return std::to_string(f); };
  return R"({"name": ")" + name + R"(", "position": [)" + n(x - 640) + ", " + n(y - 360) +
         R"(, 0], "components": [{"type": "RectTransform", "size": [)" + n(w) + ", " + n(h) + "]}, " + components +
         "]}";
}

inline bool IsRed(SDL_Color c) { return c.r > 200 && c.g < 40 && c.b < 40; }
inline bool IsBlack(SDL_Color c) { return c.r < 8 && c.g < 8 && c.b < 8; }

}  // namespace sdl_test
