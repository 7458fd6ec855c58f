// The parking street at scale: the level of tests/scenarios/parking.json
// started (HUD controls, mini-map, arrow), 200 pedestrians of the crowd
// package strolling over the street on its navigation mesh, and the robot
// driving with the pedal held. Time per frame of 1/60 s: headless (the
// engine's step alone), and drawn at 1280 x 720 with OpenGL ES (Mesa's
// llvmpipe, LP_NUM_THREADS=2 unless set) and in software, each frame read
// back as a screenshot would be.
//   build/default/bench/bench_street_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "drawn_frame.h"
#include "levels/custom_scene_manager.h"
#include "levels/kelvaro_game_manager.h"
#include "platform/input/input.h"
#include "platform/packages/mini_map_item.h"
#include "platform/packages/pedestrian.h"
#include "platform/packages/population_generator.h"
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

constexpr int kPedestrians = 200;
constexpr float kDt = 1.0f / 60;

// The street with its crowd and the robot under way; null when it did not load.
std::unique_ptr<engine::Engine> Street(benchmark::State& state) {
  auto e = bench::NewEngine();
  if (!e->Scenes().LoadSceneNow(std::string(DOCTOR_SOURCE_DIR) + "/tests/scenarios/parking.json")) {
    state.SkipWithError("the parking street did not load");
    return nullptr;
  }
  engine::SceneObject* manager = e->FindByPath("/Manager");
  engine::SceneObject* level = e->FindByPath("/Levels/Parking");
  engine::SceneObject* crowd = e->FindByPath("/Levels/Parking/Crowd");
  if (!manager || !level || !crowd) {
    state.SkipWithError("no street level in the scene");
    return nullptr;
  }
  // Straight to driving: no objective panels (they stop the clock), the
  // level's start event by hand.
  manager->Require<KelvaroGameManager>().enableObjective = false;
  level->Require<CustomSceneManager>().SetEnabled(false);
  e->Step(kDt);
  level->Require<CustomSceneManager>().eventOnLevelStart.Invoke();
  auto& gen = crowd->Require<engine::PopulationGenerator>();
  gen.radius = 14;  // over the whole street, pavements and road
  gen.count = kPedestrians - int(gen.Spawned().size());
  gen.Generate();
  e->GetInput().SetAxis("Vertical", 1);
  // A few seconds in: how fast the crowd strolls (path walked per second,
  // averaged over the pedestrians), so a run shows they do walk.
  auto people = gen.Spawned();
  std::vector<engine::Vec3> last;
  last.reserve(people.size());
  for (auto* p : people) last.push_back(p->GetTransform().Position());
  double walked = 0;
  const int steps = 300;
  for (int i = 0; i < steps; ++i) {
    e->Step(kDt);
    for (size_t k = 0; k < people.size(); ++k) {
      engine::Vec3 now = people[k]->GetTransform().Position();
      walked += (now - last[k]).Length();
      last[k] = now;
    }
  }
  state.counters["pedestrians"] = double(people.size());
  state.counters["stroll_m_per_s"] = walked / double(people.size()) / (steps * kDt);
  return e;
}

void BM_StreetHeadless(benchmark::State& state) {
  auto e = Street(state);
  if (!e) return;
  for (auto _ : state) e->Step(kDt);
}
BENCHMARK(BM_StreetHeadless)->Unit(benchmark::kMicrosecond)->MinTime(2);

// What the drawn mini-map asks each frame, the icons to draw: found by
// walking every object of the street (and its 200 pedestrians), as it once
// was, against the items kept by enable/disable.
void BM_StreetMiniMapItemsByWalk(benchmark::State& state) {
  auto e = Street(state);
  if (!e) return;
  size_t n = 0;
  for (auto _ : state) {
    std::vector<engine::MiniMapItem*> out;
    for (engine::MiniMapItem* i : e->FindObjectsOfType<engine::MiniMapItem>())
      if (i->IsVisible()) out.push_back(i);
    n = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["items"] = double(n);
}
void BM_StreetMiniMapItemsKept(benchmark::State& state) {
  auto e = Street(state);
  if (!e) return;
  size_t n = 0;
  for (auto _ : state) {
    auto out = engine::MiniMapItem::AllVisible(*e);
    n = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["items"] = double(n);
}
BENCHMARK(BM_StreetMiniMapItemsByWalk)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_StreetMiniMapItemsKept)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

#ifdef DOCTOR_HAVE_SDL
void Drawn(benchmark::State& state, sdlfront::OffscreenKind kind) {
  bench::TimeDrawnFrames(
      state, kind,
      [&](sdlfront::TextRenderer& text) {
        auto e = Street(state);
        if (e) sdlfront::InstallTextLayout(*e, text);
        return e;
      },
      [](engine::Engine& e) { e.Step(kDt); });
}

void BM_StreetDrawnOpenGlEs(benchmark::State& state) { Drawn(state, sdlfront::OffscreenKind::Gl); }
void BM_StreetDrawnSoftware(benchmark::State& state) { Drawn(state, sdlfront::OffscreenKind::Software); }
BENCHMARK(BM_StreetDrawnOpenGlEs)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_StreetDrawnSoftware)->Unit(benchmark::kMicrosecond)->MinTime(2);
#endif

}  // namespace

BENCHMARK_MAIN();
