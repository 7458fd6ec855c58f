// Synthetic SDL events through the input mapper into the engine: pointer
// in reference pixels with the letterbox removed, keys and axes.
#include <SDL.h>

#include "sdl/input_mapper.h"
#include "support/fixture.h"

namespace {

using engine::PointerEventType;
using sdlfront::InputMapper;
using sdlfront::Letterbox;

// SDL_Event is a union, so the type decides which member may be filled: motion for
// SDL_MOUSEMOTION, and button, with the left button, for any other type. The zeroed event leaves
// "which" at 0, so it doesn't count as a touch echo unless a test marks it.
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

// Finger positions are fractions of the window from 0 to 1, as SDL reports touches, not pixels as
// for the mouse. The default id suits tests where only one finger matters.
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
  // Size and letterbox go in together because the mapping needs both: finger fractions scale by
  // the window, and the bars are then taken off.
  void Window(int w, int h) { mapper.SetWindow(w, h, Letterbox::Fit(w, h)); }
  void Send(const SDL_Event& e) { mapper.Handle(e, E().GetInput()); }
  // The list holds the events of the latest frame, so tests run Frames(1) after sending and before
  // reading it.
  const std::vector<engine::PointerEvent>& Events() { return E().GetInput().PointerEvents(); }
};

TEST_F(InputTest, LetterboxedWindowPointsBecomeReferencePixels) {
  // Worked row: a 640x360 window shows the 1280x720 reference at half scale, so x 320 becomes 640,
  // and y 90 becomes 180 from the top, which is 720 - 180 = 540 from the bottom.
  struct Case {
    int w, h, x, y;
    float refX, refY;
  } cases[] = {
      {1280, 720, 0, 0, 0, 720},                                            // top left, y flips
      {1280, 720, 640, 360, 640, 360}, {2560, 1440, 2560, 1440, 1280, 0},   // scaled 2x
      {1600, 720, 160, 720, 0, 0},                                          // bars left and right (160 px each)
      {1600, 720, 800, 360, 640, 360}, {1280, 1000, 1280, 140, 1280, 720},  // bars above and below (140 px each)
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
  // All three events fall into one frame, yet they must arrive separately and in the order sent.
  Frames(1);
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events()[0].type, PointerEventType::Down);
  EXPECT_EQ(Events()[0].position, (engine::Vec2{640, 360}));
  EXPECT_EQ(Events()[1].type, PointerEventType::Move);
  // The window has a 160 px bar on the left, so x is 900 - 160 = 740, and y flips to 720 - 260 =
  // 460.
  EXPECT_EQ(Events()[1].position, (engine::Vec2{740, 460}));
  EXPECT_EQ(Events()[2].type, PointerEventType::Up);
  EXPECT_FALSE(E().GetInput().PointerHeld());
}

TEST_F(InputTest, EachFingerKeepsItsOwnPointerIdUntilItLifts) {
  Window(1280, 720);
  struct Step {
    Uint32 type;
    SDL_FingerID finger;
    float x, y;
    bool delivered;
    int id;  // the engine's pointer id
  } steps[] = {
      {SDL_FINGERDOWN, 70, 0.5f, 0.5f, true, 1},
      {SDL_FINGERDOWN, 80, 0.1f, 0.1f, true, 2},  // a second finger at once
      {SDL_FINGERMOTION, 80, 0.2f, 0.2f, true, 2},
      {SDL_FINGERMOTION, 70, 0.75f, 0.25f, true, 1},
      {SDL_FINGERMOTION, 99, 0.3f, 0.3f, false, 0},  // never touched down
      {SDL_FINGERUP, 70, 0.75f, 0.25f, true, 1},
      {SDL_FINGERDOWN, 90, 0.6f, 0.6f, true, 1},  // the lowest free id again
      {SDL_FINGERUP, 80, 0.2f, 0.2f, true, 2},
      {SDL_FINGERUP, 80, 0.2f, 0.2f, false, 0},  // lifted already
  };
  // The rows build on each other: one mapper runs through them all, so the ids expected in a row
  // depend on which fingers earlier rows put down or lifted.
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "finger " << s.finger << " event " << s.type);
    Send(Finger(s.type, s.x, s.y, s.finger));
    Frames(1);
    // One frame per step keeps the list to that step's event alone, and an undelivered step must
    // leave it empty.
    ASSERT_EQ(Events().size(), s.delivered ? 1u : 0u);
    if (!s.delivered) continue;
    EXPECT_EQ(Events()[0].id, s.id);
    EXPECT_NEAR(Events()[0].position.x, s.x * 1280, 0.01f);
    EXPECT_NEAR(Events()[0].position.y, (1 - s.y) * 720, 0.01f);
  }
  // Finger 90 took over id 1 and is still down, while id 2 was freed when finger 80 lifted.
  EXPECT_TRUE(E().GetInput().PointerHeld(1));
  EXPECT_FALSE(E().GetInput().PointerHeld(2));
}

TEST_F(InputTest, TheMouseIsPointerZeroBesideTheFingers) {
  Window(1280, 720);
  Send(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 7));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  Send(Mouse(SDL_MOUSEMOTION, 20, 10));
  Frames(1);
  ASSERT_EQ(Events().size(), 3u);
  // SDL's finger id 7 isn't passed on: touches are numbered from 1, which leaves 0 to the mouse.
  EXPECT_EQ(Events()[0].id, 1);
  EXPECT_EQ(Events()[1].id, engine::kMousePointer);
  EXPECT_EQ(Events()[2].id, engine::kMousePointer);
  EXPECT_TRUE(E().GetInput().PointerHeld(0));
  EXPECT_TRUE(E().GetInput().PointerHeld(1));
}

TEST_F(InputTest, AfterForgettingTheHeldFingersTheSameFingerPressesAgainAsTheFirstPointer) {
  Window(1280, 720);
  Send(Finger(SDL_FINGERDOWN, 0.2f, 0.5f, 1));
  Send(Finger(SDL_FINGERDOWN, 0.8f, 0.5f, 2));
  mapper.ForgetHeld();  // a new engine: the next script in the same window
  Send(Finger(SDL_FINGERDOWN, 0.8f, 0.5f, 2));
  Send(Finger(SDL_FINGERMOTION, 0.9f, 0.5f, 1));  // a finger it forgot moves nothing
  Frames(1);
  // Two presses from before the call and one after it. Forgetting adds no Up events of its own,
  // and the motion of finger 1 is dropped because its id is no longer known.
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events()[2].type, PointerEventType::Down);
  EXPECT_EQ(Events()[2].id, 1);
  EXPECT_EQ(Events()[2].position, (engine::Vec2{1024, 360}));
}

TEST_F(InputTest, AnEleventhFingerIsIgnored) {
  Window(1280, 720);
  // One finger more than there are ids. The first kMaxTouches fingers get ids 1 to kMaxTouches,
  // and the last one finds none free.
  for (int i = 0; i < engine::kMaxTouches + 1; ++i) Send(Finger(SDL_FINGERDOWN, 0.05f * float(i), 0.5f, 100 + i));
  // The finger without an id must stay ignored when it moves too, or the count below would be one
  // higher.
  Send(Finger(SDL_FINGERMOTION, 0.9f, 0.9f, 100 + engine::kMaxTouches));
  Frames(1);
  ASSERT_EQ(Events().size(), size_t(engine::kMaxTouches));
  EXPECT_EQ(Events().back().id, engine::kMaxTouches);
}

TEST_F(InputTest, TouchEchoedAsMouseIsNotCountedTwice) {
  Window(1280, 720);
  SDL_Event e = Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  // SDL sends mouse events made from touches with this id. The finger event already reports the
  // press, so letting the echo through would press twice.
  e.button.which = SDL_TOUCH_MOUSEID;
  Send(e);
  Frames(1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(InputTest, PressTakenByAnOverlayNeverReachesTheEngine) {
  Window(1280, 720);
  // The filter sees reference pixels and is asked about presses. Once it takes one, the rest of
  // that pointer's gesture is withheld as well: the move and release at x 600 are outside its area
  // but still don't arrive.
  mapper.SetPressFilter([](engine::Vec2 p) { return p.x > 1000; });
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 1200, 100));
  Send(Finger(SDL_FINGERDOWN, 0.1f, 0.5f, 5));  // another pointer meanwhile is the game's
  Send(Mouse(SDL_MOUSEMOTION, 600, 100));
  Send(Mouse(SDL_MOUSEBUTTONUP, 600, 100));
  // After the release the mouse is free again, so this press at x 100, which the filter declines,
  // is delivered with y 720 - 100 = 620.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  Frames(1);
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].id, 1);
  EXPECT_EQ(Events()[1].type, PointerEventType::Down);
  EXPECT_EQ(Events()[1].id, engine::kMousePointer);
  EXPECT_EQ(Events()[1].position, (engine::Vec2{100, 620}));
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
    // Releasing the key before the next row lets each key be measured alone, and shows that the
    // axis falls back to 0.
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
    // Both keys share one engine key, so the first must be released for the second to count as a
    // fresh press.
    Send(Key(SDL_KEYUP, k));
    Frames(1);
  }
  // A key the engine has no name for yields an empty name.
  EXPECT_EQ(sdlfront::EngineKeyName(SDLK_F5), "");
}

}  // namespace
