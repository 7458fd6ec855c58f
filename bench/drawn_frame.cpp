/*
 * Sets up engines for the benchmarks and times a frame from step to read-back on an offscreen
 * screen. The caller's maker gets the text renderer before the engine exists, and the loop then
 * steps, renders and finishes once per iteration. Setup and teardown stay outside the timed loop.
 */
#include "drawn_frame.h"

#include <cstdlib>
#include <string>

#include "game/register.h"

#ifdef DOCTOR_HAVE_SDL
#include "sdl/frame_renderer.h"
#include "sdl/frontend.h"
#endif

namespace bench {

std::unique_ptr<engine::Engine> NewEngine() {
  game::RegisterGameTypes();
  engine::EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  o.assetsDir = std::string(DOCTOR_SOURCE_DIR) + "/assets";
  return std::make_unique<engine::Engine>(o);
}

#ifdef DOCTOR_HAVE_SDL
void TimeDrawnFrames(benchmark::State& state, sdlfront::OffscreenKind kind, const EngineMaker& make,
                     const FrameStep& step) {
  // The last argument 0 keeps a value already set by the user. It comes before the screen is made,
  // so the graphics driver can find it when it starts.
  setenv("LP_NUM_THREADS", "2", 0);
  sdlfront::TextRenderer text;
  sdlfront::Offscreen screen(1280, 720, kind);
  if (!screen.Ok()) {
    state.SkipWithError(("no offscreen frame: " + screen.Why()).c_str());
    return;
  }
  auto e = make(text);
  if (!e) return;
  auto frame = std::make_unique<sdlfront::FrameRenderer>(screen.Renderer(), text);
  const auto box = sdlfront::Letterbox::Fit(1280, 720);
  for (auto _ : state) {
    // An empty std::function throws when called, so a benchmark without a step needs this test.
    if (step) step(*e);
    frame->Render(*e, box);
    screen.Finish();
  }
  state.counters["graphics"] = double(frame->Stats().uiGraphics);
  state.counters["triangles"] = double(frame->Stats().worldTriangles);
  state.counters["gl"] = frame->DrawsWithGl() ? 1 : 0;
  // Released by hand because the order matters: the renderer and the engine may still use the
  // text, so they go first. `screen` is declared after `text` and is destroyed before it, so the
  // textures must be given back while their renderer still exists.
  frame.reset();
  e.reset();
  text.ReleaseTextures();
}
#endif

}  // namespace bench
