// The school world of the 3D levels (tests/scenarios/school_walk.json:
// yard, corridor, classroom, sick bay, seven animated people, a follower on
// the navigation mesh) with the doctor walking up the corridor on the
// stick. Time per frame of 1/60 s: headless (the engine's step alone), and
// drawn at 1280 x 720 with OpenGL ES (Mesa's llvmpipe, LP_NUM_THREADS=2
// unless set) and in software, each frame read back as a screenshot would
// be. Also the time to load the scene (navigation mesh included).
//   build/default/bench/bench_school_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/register.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

#ifdef DOCTOR_HAVE_SDL
#include "sdl/frame_renderer.h"
#include "sdl/frontend.h"
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"
#endif

namespace {

constexpr float kDt = 1.0f / 60;
const std::string kScene = std::string(DOCTOR_SOURCE_DIR) + "/tests/scenarios/school_walk.json";

std::unique_ptr<engine::Engine> NewEngine() {
  game::RegisterGameTypes();
  engine::EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  o.assetsDir = std::string(DOCTOR_SOURCE_DIR) + "/assets";
  return std::make_unique<engine::Engine>(o);
}

// The school with the doctor under way up the path (the follower after
// it); null when it did not load.
std::unique_ptr<engine::Engine> School(benchmark::State& state) {
  auto e = NewEngine();
  if (!e->Scenes().LoadSceneNow(kScene)) {
    state.SkipWithError("the school did not load");
    return nullptr;
  }
  e->GetInput().SetAxis("Vertical", 0.8f);
  for (int i = 0; i < 120; ++i) e->Step(kDt);
  return e;
}

void BM_SchoolLoad(benchmark::State& state) {
  for (auto _ : state) {
    auto e = NewEngine();
    if (!e->Scenes().LoadSceneNow(kScene)) {
      state.SkipWithError("the school did not load");
      return;
    }
    e->Step(kDt);  // the first step builds the navigation mesh
  }
}
BENCHMARK(BM_SchoolLoad)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SchoolHeadless(benchmark::State& state) {
  auto e = School(state);
  if (!e) return;
  for (auto _ : state) e->Step(kDt);
}
BENCHMARK(BM_SchoolHeadless)->Unit(benchmark::kMicrosecond)->MinTime(2);

#ifdef DOCTOR_HAVE_SDL
void Drawn(benchmark::State& state, sdlfront::OffscreenKind kind) {
  setenv("LP_NUM_THREADS", "2", 0);
  sdlfront::TextRenderer text;
  sdlfront::Offscreen screen(1280, 720, kind);
  if (!screen.Ok()) {
    state.SkipWithError(("no offscreen frame: " + screen.Why()).c_str());
    return;
  }
  auto e = School(state);
  if (!e) return;
  sdlfront::InstallTextLayout(*e, text);
  auto frame = std::make_unique<sdlfront::FrameRenderer>(screen.Renderer(), text);
  const auto box = sdlfront::Letterbox::Fit(1280, 720);
  for (auto _ : state) {
    e->Step(kDt);
    frame->Render(*e, box);
    screen.Finish();
  }
  state.counters["triangles"] = double(frame->Stats().worldTriangles);
  state.counters["gl"] = frame->DrawsWithGl() ? 1 : 0;
  frame.reset();
  e.reset();
  text.ReleaseTextures();
}

void BM_SchoolDrawnOpenGlEs(benchmark::State& state) { Drawn(state, sdlfront::OffscreenKind::Gl); }
void BM_SchoolDrawnSoftware(benchmark::State& state) { Drawn(state, sdlfront::OffscreenKind::Software); }
BENCHMARK(BM_SchoolDrawnOpenGlEs)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_SchoolDrawnSoftware)->Unit(benchmark::kMicrosecond)->MinTime(2);
#endif

}  // namespace

BENCHMARK_MAIN();
