// Engine core costs: per-frame calls against a plain loop, and scene loads.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/modules.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

using namespace engine;

namespace {

// The smallest useful Update, one addition, so the time measured is mostly the engine's cost of
// reaching it.
class Counter : public Component {
  ENGINE_COMPONENT(Counter, Component)
 public:
  static void Reflect(TypeBuilder<Counter>& b) { b.Field("step", &Counter::step); }
  void Update() override { value += step; }
  int value = 0;
  int step = 1;
};

// Has no Update of its own; it gives the load benchmark a reference to resolve and a string to
// store.
class Still : public Component {
  ENGINE_COMPONENT(Still, Component)
 public:
  static void Reflect(TypeBuilder<Still>& b) { b.Field("target", &Still::target).Field("label", &Still::label); }
  Ref<SceneObject> target;
  std::string label;
};

// The same work through a plain array of virtual calls.
struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
// Does the same addition as Counter behind one virtual call, which makes it the floor to compare
// the engine with.
struct Plain : PlainBase {
  void Update() override { value += step; }
  int value = 0, step = 1;
};

// The types are registered before the engine is made, and the scene file below names Counter and
// Still by type. Settings in memory and a silent log keep file and console output out of the
// timings.
std::unique_ptr<Engine> MakeEngine() {
  RegisterPlatformModules();
  TypeOf<Counter>();
  TypeOf<Still>();
  EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  return std::make_unique<Engine>(o);
}

// The range argument is the number of inactive objects added to the 10000 active ones.
void BM_FrameWith10kUpdates(benchmark::State& state) {
  auto e = MakeEngine();
  for (int i = 0; i < 10000; ++i) e->CreateObject("o" + std::to_string(i))->AddComponent<Counter>();
  // Inactive objects must cost nothing per frame.
  for (int i = 0; i < int(state.range(0)); ++i) {
    SceneObject* o = e->CreateObject("off" + std::to_string(i));
    o->AddComponent<Counter>();
    o->SetActive(false);
  }
  // One whole frame first, so that starting the components is not part of the timed loop.
  e->Step(1.0f / 60);
  for (auto _ : state) e->PhaseUpdate();
  // Counts the active objects only, so the rates for 0 and 10000 inactive ones compare directly; a
  // lower second rate is the cost of the inactive ones.
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10kUpdates)->Arg(0)->Arg(10000);

// Times the full Step where the benchmark above times PhaseUpdate alone; the difference is what
// the other phases of a frame cost.
void BM_WholeFrameWith10kUpdates(benchmark::State& state) {
  auto e = MakeEngine();
  for (int i = 0; i < 10000; ++i) e->CreateObject("o" + std::to_string(i))->AddComponent<Counter>();
  for (auto _ : state) e->Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_WholeFrameWith10kUpdates);

void BM_Plain10kVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> items;
  items.reserve(10000);
  for (int i = 0; i < 10000; ++i) items.push_back(std::make_unique<Plain>());
  for (auto _ : state) {
    for (auto& p : items) p->Update();
    // Makes the compiler treat memory as read and changed here, so it cannot merge the additions
    // of several rounds into one or drop them.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Plain10kVirtualCalls);

// Object i points at object 999 - i, so O0 names O999 and O499 names O500. The first 500
// references thus lead to objects further down the file, and the rest lead back. The stream closes
// as the function returns, so the text is on disk before the caller loads it.
std::string WriteBigScene() {
  auto path = std::filesystem::temp_directory_path() / "doctor-bench-1000.json";
  std::ofstream out(path);
  out << R"({"name": "Big", "objects": [)";
  for (int i = 0; i < 1000; ++i) {
    out << (i ? "," : "") << R"({"name": "O)" << i << R"(", "position": [1, 2, 3], "components": [)"
        << R"({"type": "Counter", "step": 2}, {"type": "Still", "label": "x", "target": "/O)" << (999 - i)
        << R"("}, {"type": "Camera", "fieldOfView": 50}]})";
  }
  out << "]}";
  return path.string();
}

void BM_Load1000ObjectsWith3Components(benchmark::State& state) {
  auto e = MakeEngine();
  std::string path = WriteBigScene();
  for (auto _ : state) {
    // SkipWithError ends the loop, so a failed load is not reported as a fast one.
    if (!e->Scenes().LoadSceneNow(path)) state.SkipWithError("load failed");
  }
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  // Linux gives ru_maxrss in KiB, so 204800 becomes 200 MiB. It is the peak of the whole process,
  // so benchmarks run earlier in the same process count towards it.
  state.counters["peak_rss_MiB"] = double(ru.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_Load1000ObjectsWith3Components)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
