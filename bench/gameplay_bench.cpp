// The "Gameplay" scene with every level root: how many 60 Hz frames its
// asynchronous load takes until the chosen level is playable (from the menu,
// as a player's choice does it), and the frame time of its two busiest
// levels headless and drawn with OpenGL ES at 1280 x 720: the check-up (the
// doctor walking, Mia walking after the doctor on the navigation mesh, the
// HUD; once more with its guidance at work) and the street (the robot
// driving among its pedestrians).
//   build/default/bench/bench_gameplay_bench
// Counters: frames_to_playable (load), objects (scene size); the times are
// per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "drawn_frame.h"
#include "foundation/active_scene_manager.h"
#include "foundation/singleton_rules.h"
#include "levels/kelvaro_game_manager.h"
#include "menus/level_selection_manager.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#ifdef DOCTOR_HAVE_SDL
#include "sdl/offscreen.h"
#include "sdl/text_renderer.h"
#endif

namespace {

constexpr float kDt = 1.0f / 60.0f;

template <class List>
size_t CountObjects(const List& objects) {
  size_t n = 0;
  for (const auto& o : objects) n += 1 + CountObjects(o->Children());
  return n;
}

bool Playable() {
  return singleton::IsRegistered(KelvaroGameManager::instance) &&
         singleton::IsRegistered(ActiveSceneManager::instance) && ActiveSceneManager::instance->currentScene;
}

// Loads "Gameplay" behind the running main menu; frames until playable,
// or -1 when it never gets there.
int LoadFromMenu(engine::Engine& e, int level) {
  LevelSelectionManager::selectedLevelNumber = level;
  if (!e.Scenes().LoadSceneNow("MainMenu")) return -1;
  e.Step(kDt);
  e.Scenes().LoadSceneAsync("Gameplay");
  for (int frames = 1; frames <= 600; ++frames) {
    e.Step(kDt);
    if (Playable()) return frames;
  }
  return -1;
}

void BM_GameplayLoadAsync(benchmark::State& state) {
  auto e = bench::NewEngine();
  int frames = 0;
  for (auto _ : state) {
    frames = LoadFromMenu(*e, 0);
    if (frames < 0) {
      state.SkipWithError("Gameplay never became playable");
      return;
    }
  }
  state.counters["frames_to_playable"] = frames;
}
BENCHMARK(BM_GameplayLoadAsync)->Unit(benchmark::kMillisecond);

// A level under way: objective confirmed, the stick (or the street's
// pedal) held. The check-up also has Mia walking after the doctor; `guided`,
// its talk over and the classroom's zone armed, so the goal's beacon, the
// edge arrow and the stick's hand are at work.
std::unique_ptr<engine::Engine> LevelUnderWay(int level, bool guided = false) {
  auto e = bench::NewEngine();
  if (LoadFromMenu(*e, level) < 0) return nullptr;
  KelvaroGameManager::instance->ObjectiveOK();
  e->Advance(9, kDt);  // info message, then the level objective (time scale 0)
  KelvaroGameManager::instance->ObjectiveOK();
  if (level == 0) {
    engine::SceneObject* mia = e->Scenes().ActiveScene()->FindByPath("/Levels/Level1/Mia");
    if (!mia) return nullptr;
    for (const auto& c : mia->Components()) c->SetEnabled(true);
    if (guided) {
      engine::Scene* scene = e->Scenes().ActiveScene();
      engine::SceneObject* talk = scene->FindByPath("/Canvas/Talks/Level1Talk");
      engine::SceneObject* zone = scene->FindByPath("/Levels/Level1/Classroom");
      if (!talk || !zone) return nullptr;
      talk->SetActive(false);
      zone->SetActive(true);
    }
  }
  e->GetInput().SetAxis("Vertical", 1);
  e->GetInput().SetAxis("Horizontal", 0.3f);
  e->Advance(1, kDt);
  return e;
}

void Headless(benchmark::State& state, int level, bool guided = false) {
  auto e = LevelUnderWay(level, guided);
  if (!e) {
    state.SkipWithError("the level did not start");
    return;
  }
  for (auto _ : state) e->Step(kDt);
  state.counters["objects"] = double(CountObjects(e->Scenes().ActiveScene()->Roots()));
}

void BM_CheckUpLevelHeadless(benchmark::State& state) { Headless(state, 0); }
void BM_CheckUpLevelGuidedHeadless(benchmark::State& state) { Headless(state, 0, true); }
void BM_StreetLevelHeadless(benchmark::State& state) { Headless(state, 5); }
BENCHMARK(BM_CheckUpLevelHeadless)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_CheckUpLevelGuidedHeadless)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_StreetLevelHeadless)->Unit(benchmark::kMicrosecond)->MinTime(2);

#ifdef DOCTOR_HAVE_SDL
void DrawnGl(benchmark::State& state, int level, bool guided = false) {
  bench::TimeDrawnFrames(
      state, sdlfront::OffscreenKind::Gl,
      [&](sdlfront::TextRenderer&) {
        auto e = LevelUnderWay(level, guided);
        if (!e) state.SkipWithError("the level did not start");
        return e;
      },
      [](engine::Engine& e) { e.Step(kDt); });
}
void BM_CheckUpLevelDrawnGl(benchmark::State& state) { DrawnGl(state, 0); }
void BM_CheckUpLevelGuidedDrawnGl(benchmark::State& state) { DrawnGl(state, 0, true); }
void BM_StreetLevelDrawnGl(benchmark::State& state) { DrawnGl(state, 5); }
BENCHMARK(BM_CheckUpLevelDrawnGl)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_CheckUpLevelGuidedDrawnGl)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_StreetLevelDrawnGl)->Unit(benchmark::kMillisecond)->MinTime(2);
#endif

}  // namespace

BENCHMARK_MAIN();
