// Frame time at 1280 x 720 (OpenGL ES; Mesa's llvmpipe with two threads
// unless LP_NUM_THREADS is set) of each examination panel open over its
// test scene's little 3D sick bay, drawn by the module camera. Each frame
// is read back, as a screenshot would be. The emergency (heart meter,
// nurse with arm IK, defibrillator, ambulance) is the busiest panel.
#include <benchmark/benchmark.h>

#ifdef DOCTOR_HAVE_SDL
#include <memory>
#include <string>
#include <vector>

#include "drawn_frame.h"
#include "exams/emergency.h"
#include "exams/modules_manager.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "sdl/frontend.h"
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"

namespace {

void Panel(benchmark::State& state, const std::string& panel, const std::string& kind) {
  std::vector<emergency*> patients;
  bench::TimeDrawnFrames(
      state, sdlfront::OffscreenKind::Gl,
      [&](sdlfront::TextRenderer& text) -> std::unique_ptr<engine::Engine> {
        auto e = bench::NewEngine();
        sdlfront::InstallTextLayout(*e, text);
        if (!e->Scenes().LoadSceneNow(std::string(DOCTOR_SOURCE_DIR) + "/tests/scenarios/module_" + panel + ".json")) {
          state.SkipWithError("the panel's test scene did not load");
          return nullptr;
        }
        e->Step(1.0f / 60);
        ModulesManager::instance->EnableModuleNamed(kind);
        e->Advance(1.0);
        // The child keeps the heart going, so the emergency never fails here.
        patients = e->FindObjectsOfType<emergency>();
        return e;
      },
      [&](engine::Engine& e) {
        for (emergency* p : patients) p->ButtonPress();
        e.Step(1.0f / 60);
      });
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
