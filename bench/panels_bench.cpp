// Frame time at 1280 x 720 (OpenGL ES; Mesa's llvmpipe with two threads
// unless LP_NUM_THREADS is set) of each examination panel open over its
// test scene's little 3D sick bay, drawn by the module camera. Each frame
// is read back, as a screenshot would be. The emergency (heart meter,
// nurse with arm IK, defibrillator, ambulance) is the busiest panel.
#include <benchmark/benchmark.h>

#ifdef DOCTOR_HAVE_SDL
#include <cstdlib>
#include <memory>
#include <string>

#include "exams/emergency.h"
#include "exams/modules_manager.h"
#include "game/register.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "sdl/frame_renderer.h"
#include "sdl/frontend.h"
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"

namespace {

void Panel(benchmark::State& state, const std::string& panel, const std::string& kind) {
  setenv("LP_NUM_THREADS", "2", 0);
  sdlfront::TextRenderer text;
  sdlfront::Offscreen screen(1280, 720, sdlfront::OffscreenKind::Gl);
  if (!screen.Ok()) {
    state.SkipWithError(("no offscreen frame: " + screen.Why()).c_str());
    return;
  }
  game::RegisterGameTypes();
  engine::EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  o.assetsDir = std::string(DOCTOR_SOURCE_DIR) + "/assets";
  auto e = std::make_unique<engine::Engine>(o);
  sdlfront::InstallTextLayout(*e, text);
  if (!e->Scenes().LoadSceneNow(std::string(DOCTOR_SOURCE_DIR) + "/tests/scenarios/module_" + panel + ".json")) {
    state.SkipWithError("the panel's test scene did not load");
    return;
  }
  e->Step(1.0f / 60);
  ModulesManager::instance->EnableModuleNamed(kind);
  e->Advance(1.0);
  auto frame = std::make_unique<sdlfront::FrameRenderer>(screen.Renderer(), text);
  const auto box = sdlfront::Letterbox::Fit(1280, 720);
  // The child keeps the heart going, so the emergency never fails here.
  auto patients = e->FindObjectsOfType<emergency>();
  for (auto _ : state) {
    for (emergency* p : patients) p->ButtonPress();
    e->Step(1.0f / 60);
    frame->Render(*e, box);
    screen.Finish();
  }
  state.counters["graphics"] = double(frame->Stats().uiGraphics);
  state.counters["triangles"] = double(frame->Stats().worldTriangles);
  state.counters["gl"] = frame->DrawsWithGl() ? 1 : 0;
  frame.reset();
  e.reset();
  text.ReleaseTextures();
}

void BM_EmergencyPanel(benchmark::State& state) { Panel(state, "cpr", "CPR"); }
void BM_BloodTestPanel(benchmark::State& state) { Panel(state, "bloodtest", "BLOODTEST"); }
void BM_XRayPanel(benchmark::State& state) { Panel(state, "fullbodyxray", "FULLBODYXRAY"); }
void BM_ReportPanel(benchmark::State& state) { Panel(state, "mri", "MRI"); }
BENCHMARK(BM_EmergencyPanel)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BloodTestPanel)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_XRayPanel)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_ReportPanel)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace

#else
void BM_NoFrontEnd(benchmark::State& state) { state.SkipWithError("built without SDL2"); }
BENCHMARK(BM_NoFrontEnd);
#endif

BENCHMARK_MAIN();
