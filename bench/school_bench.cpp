// The school world of the 3D levels (tests/scenarios/school_walk.json:
// yard, corridor, classroom, sick bay, seven animated people, a follower on
// the navigation mesh) with the doctor walking up the corridor on the
// stick. Time per frame of 1/60 s: headless (the engine's step alone), and
// drawn at 1280 x 720 with OpenGL ES (Mesa's llvmpipe, LP_NUM_THREADS=2
// unless set) and in software, each frame read back as a screenshot would
// be. Also the time to load the scene (navigation mesh included).
//   build/default/bench/bench_school_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "drawn_frame.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

#ifdef DOCTOR_HAVE_SDL
#include "sdl/frontend.h"
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"
#endif

namespace {

constexpr float kDt = 1.0f / 60;
const std::string kScene = std::string(DOCTOR_SOURCE_DIR) + "/tests/scenarios/school_walk.json";

// The school with the doctor under way up the path (the follower after
// it); null when it did not load.
std::unique_ptr<engine::Engine> School(benchmark::State& state) {
  auto e = bench::NewEngine();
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
    auto e = bench::NewEngine();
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
  bench::TimeDrawnFrames(
      state, kind,
      [&](sdlfront::TextRenderer& text) {
        auto e = School(state);
        if (e) sdlfront::InstallTextLayout(*e, text);
        return e;
      },
      [](engine::Engine& e) { e.Step(kDt); });
}

void BM_SchoolDrawnOpenGlEs(benchmark::State& state) { Drawn(state, sdlfront::OffscreenKind::Gl); }
void BM_SchoolDrawnSoftware(benchmark::State& state) { Drawn(state, sdlfront::OffscreenKind::Software); }
BENCHMARK(BM_SchoolDrawnOpenGlEs)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_SchoolDrawnSoftware)->Unit(benchmark::kMicrosecond)->MinTime(2);
#endif

}  // namespace

BENCHMARK_MAIN();
