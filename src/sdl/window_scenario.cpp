/*
 * Turns scripted pointer and key steps into SDL events on SDL's own queue; Frame then drains that
 * queue through the input mapper into the engine's input, steps the engine, draws and presents. A
 * pushed event therefore reaches the engine only at the next Frame. Begin must run before Frame,
 * because it makes the frame renderer that Frame uses and End drops. The window and the text
 * renderer last across scripts, from constructor to destructor.
 */
#include "sdl/window_scenario.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/input/input.h"
#include "sdl/frame_renderer.h"

namespace sdlfront {

int SdlKeyFor(const std::string& name) {
  // SDL's key codes for letters and digits follow their ASCII order, so an offset is enough: "c"
  // gives SDLK_a + 2, which is SDLK_c.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return SDLK_a + (name[0] - 'a');
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return SDLK_0 + (name[0] - '0');
  if (name == engine::kBackKey) return SDLK_ESCAPE;
  if (name == "left") return SDLK_LEFT;
  if (name == "right") return SDLK_RIGHT;
  if (name == "up") return SDLK_UP;
  if (name == "down") return SDLK_DOWN;
  if (name == "space") return SDLK_SPACE;
  if (name == "return") return SDLK_RETURN;
  return 0;
}

WindowScenarioDriver::WindowScenarioDriver() : window_(OpenGameWindow("run --window")) {
  // Without a window text_ stays null, and Begin dereferences it, so callers check Ok() first.
  if (Ok()) text_ = std::make_unique<TextRenderer>();
}

WindowScenarioDriver::~WindowScenarioDriver() {
  // The frame renderer was built on the text renderer, so it goes first. Glyph textures belong to
  // the window's SDL renderer and are released before the window is closed.
  frame_.reset();
  if (text_) text_->ReleaseTextures();
  text_.reset();
  CloseGameWindow(window_);
}

void WindowScenarioDriver::Begin(engine::Engine& e) {
  InstallTextLayout(e, *text_);
  frame_ = std::make_unique<FrameRenderer>(window_.renderer, *text_);
  mapper_.SetPressFilter([this, &e](engine::Vec2 p) { return frame_->HandleOverlayPress(e, p); });
  // A fresh engine: no finger or button of the last script is still down.
  mapper_.ForgetHeld();
  held_ = false;
}

void WindowScenarioDriver::End(engine::Engine&) {
  // The filter calls into frame_, so it is removed before frame_ is destroyed.
  mapper_.SetPressFilter(nullptr);
  frame_.reset();
}

void WindowScenarioDriver::Touch(const engine::PointerEvent& event, const Letterbox& box) {
  // Fingers report their place as a fraction of the output.
  engine::Vec2 px = box.ToTarget(event.position);
  SDL_Event ev{};
  ev.type = event.type == engine::PointerEventType::Down ? SDL_FINGERDOWN
            : event.type == engine::PointerEventType::Up ? SDL_FINGERUP
                                                         : SDL_FINGERMOTION;
  ev.tfinger.touchId = 1;
  ev.tfinger.fingerId = event.id;
  // With an output 1600 pixels wide, a point at pixel 400 is sent as 0.25.
  ev.tfinger.x = px.x / float(box.targetWidth);
  ev.tfinger.y = px.y / float(box.targetHeight);
  ev.tfinger.pressure = event.type == engine::PointerEventType::Up ? 0.0f : 1.0f;
  SDL_PushEvent(&ev);
}

void WindowScenarioDriver::Pointer(engine::Engine&, const engine::PointerEvent& event) {
  const Letterbox box = FitWindow(window_, mapper_);
  if (event.id != engine::kMousePointer) return Touch(event, box);
  // Reference point -> output pixels -> window coordinates, as a mouse
  // would report it.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_.window, &ww, &wh);
  engine::Vec2 px = box.ToTarget(event.position);
  // Window and output sizes differ on high-density screens: output pixel 400 of 1600 in a window
  // 800 wide becomes x = 200.
  float x = px.x * float(ww) / float(box.targetWidth), y = px.y * float(wh) / float(box.targetHeight);
  SDL_Event ev{};
  Uint32 id = SDL_GetWindowID(window_.window);
  if (event.type == engine::PointerEventType::Move) {
    ev.type = SDL_MOUSEMOTION;
    ev.motion.windowID = id;
    ev.motion.x = NearestPixel(x);
    ev.motion.y = NearestPixel(y);
    // Both positions go through NearestPixel before the subtraction, so the relative moves add up
    // to the reported positions without rounding drift.
    ev.motion.xrel = ev.motion.x - NearestPixel(last_.x);
    ev.motion.yrel = ev.motion.y - NearestPixel(last_.y);
    ev.motion.state = held_ ? SDL_BUTTON_LMASK : 0;
  } else {
    // Whatever is neither Move nor Down counts as a release. held_ also sets the button mask of
    // later motion events, which makes them drags.
    held_ = event.type == engine::PointerEventType::Down;
    ev.type = held_ ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.windowID = id;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = held_ ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = NearestPixel(x);
    ev.button.y = NearestPixel(y);
  }
  last_ = {x, y};
  SDL_PushEvent(&ev);
}

void WindowScenarioDriver::Key(engine::Engine&, const std::string& key, bool down) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.windowID = SDL_GetWindowID(window_.window);
  ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  // A name SdlKeyFor does not know gives 0, SDLK_UNKNOWN, and the event is still pushed.
  ev.key.keysym.sym = SdlKeyFor(key);
  SDL_PushEvent(&ev);
}

void WindowScenarioDriver::Frame(engine::Engine& e, float dt) {
  const Letterbox box = FitWindow(window_, mapper_);
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) mapper_.Handle(ev, e.GetInput());
  e.Step(dt);
  frame_->Render(e, box);
  SDL_RenderPresent(window_.renderer);
}

}  // namespace sdlfront

namespace sdlfront {

bool WindowScenarioDriver::Screenshot(engine::Engine&, const std::string& pngPath) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window_.renderer, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  // The PNG is written only if the pixels could be read; the surface is freed either way.
  bool ok = SDL_RenderReadPixels(window_.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, pngPath.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace sdlfront
