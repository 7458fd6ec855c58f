// Synthetic SDL events through the input mapper into the engine: pointer
// in reference pixels with the letterbox removed, keys and axes.
#include <SDL.h>

#include "sdl/input_mapper.h"
#include "support/fixture.h"

namespace {

using engine::PointerEventType;
using sdlfront::InputMapper;
using sdlfront::Letterbox;

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

struct InputTest : testing_support::EngineTest {
  InputMapper mapper;
  void Window(int w, int h) { mapper.SetWindow(w, h, Letterbox::Fit(w, h)); }
  void Send(const SDL_Event& e) { mapper.Handle(e, E().GetInput()); }
  const std::vector<engine::PointerEvent>& Events() { return E().GetInput().PointerEvents(); }
};

TEST_F(InputTest, LetterboxedWindowPointsBecomeReferencePixels) {
  struct Case {
    int w, h, x, y;
    float refX, refY;
  } cases[] = {
      {1280, 720, 0, 0, 0, 720},        // top left, y flips
      {1280, 720, 640, 360, 640, 360},
      {2560, 1440, 2560, 1440, 1280, 0},  // scaled 2x
      {1600, 720, 160, 720, 0, 0},      // bars left and right (160 px each)
      {1600, 720, 800, 360, 640, 360},
      {1280, 1000, 1280, 140, 1280, 720},  // bars above and below (140 px each)
      {640, 360, 320, 90, 640, 540},
  };
  for (const Case& c : cases) {
    Window(c.w, c.h);
    engine::Vec2 p = mapper.WindowToReference(float(c.x), float(c.y));
    EXPECT_NEAR(p.x, c.refX, 0.01f) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    EXPECT_NEAR(p.y, c.refY, 0.01f) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
  }
}

TEST_F(InputTest, MouseDragBecomesDownMoveUp) {
  Window(1600, 720);
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 800, 360));
  Send(Mouse(SDL_MOUSEMOTION, 900, 260));
  Send(Mouse(SDL_MOUSEBUTTONUP, 900, 260));
  Frames(1);
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events()[0].type, PointerEventType::Down);
  EXPECT_EQ(Events()[0].position, (engine::Vec2{640, 360}));
  EXPECT_EQ(Events()[1].type, PointerEventType::Move);
  EXPECT_EQ(Events()[1].position, (engine::Vec2{740, 460}));
  EXPECT_EQ(Events()[2].type, PointerEventType::Up);
  EXPECT_FALSE(E().GetInput().PointerHeld());
}

TEST_F(InputTest, FirstFingerIsThePointerAndOthersAreIgnored) {
  Window(1280, 720);
  Send(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 7));
  Send(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 8));  // a second finger
  Send(Finger(SDL_FINGERMOTION, 0.2f, 0.2f, 8));
  Send(Finger(SDL_FINGERMOTION, 0.75f, 0.25f, 7));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));     // the mouse waits its turn
  Frames(1);
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].position, (engine::Vec2{640, 360}));
  EXPECT_EQ(Events()[1].position, (engine::Vec2{960, 540}));
  EXPECT_TRUE(E().GetInput().PointerHeld());
  Send(Finger(SDL_FINGERUP, 0.75f, 0.25f, 7));
  Frames(1);
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].type, PointerEventType::Up);
}

TEST_F(InputTest, TouchEchoedAsMouseIsNotCountedTwice) {
  Window(1280, 720);
  SDL_Event e = Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  e.button.which = SDL_TOUCH_MOUSEID;
  Send(e);
  Frames(1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(InputTest, PressTakenByAnOverlayNeverReachesTheEngine) {
  Window(1280, 720);
  mapper.SetPressFilter([](engine::Vec2 p) { return p.x > 1000; });
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 1200, 100));
  Send(Mouse(SDL_MOUSEMOTION, 600, 100));
  Send(Mouse(SDL_MOUSEBUTTONUP, 600, 100));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  Frames(1);
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].type, PointerEventType::Down);
  EXPECT_EQ(Events()[0].position, (engine::Vec2{100, 620}));
}

TEST_F(InputTest, ArrowsAndWasdDriveTheAxes) {
  struct Case {
    SDL_Keycode key;
    const char* name;
    float h, v;
  } cases[] = {
      {SDLK_LEFT, "left", -1, 0}, {SDLK_RIGHT, "right", 1, 0}, {SDLK_UP, "up", 0, 1}, {SDLK_DOWN, "down", 0, -1},
      {SDLK_a, "a", -1, 0},       {SDLK_d, "d", 1, 0},         {SDLK_w, "w", 0, 1},   {SDLK_s, "s", 0, -1},
  };
  engine::Input& in = E().GetInput();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Send(Key(SDL_KEYDOWN, c.key));
    Send(Key(SDL_KEYDOWN, c.key, true));  // repeats change nothing
    Frames(1);
    EXPECT_TRUE(in.GetKeyDown(c.name));
    EXPECT_EQ(in.GetAxis("Horizontal"), c.h);
    EXPECT_EQ(in.GetAxis("Vertical"), c.v);
    Send(Key(SDL_KEYUP, c.key));
    Frames(1);
    EXPECT_TRUE(in.GetKeyUp(c.name));
    EXPECT_EQ(in.GetAxis("Horizontal"), 0);
    EXPECT_EQ(in.GetAxis("Vertical"), 0);
  }
}

TEST_F(InputTest, EscapeAndAndroidBackAreTheBackKey) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    Send(Key(SDL_KEYDOWN, k));
    Frames(1);
    EXPECT_TRUE(E().GetInput().GetKeyDown(engine::kBackKey));
    Send(Key(SDL_KEYUP, k));
    Frames(1);
  }
  EXPECT_EQ(sdlfront::EngineKeyName(SDLK_F5), "");
}

}  // namespace
