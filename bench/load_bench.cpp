// Scene loads at 1k / 10k / 100k objects against a plain nlohmann parse of
// the same text in the same run, unloading at 10k / 100k, and the first
// frame after a 100k load. Each object has a child and five components:
// one holding references to another object and to a component (so path
// resolution is part of the load), one with an Update, a camera, a light
// and a box collider (each joins an engine-wide list that the teardown
// leaves again).
//   build/default/bench/bench_load_bench
// What to read: LoadScene's ratio_to_parse (the load over the plain parse,
// goal <= 1); UnloadScene/100000 over UnloadScene/10000 (linear: about 10);
// FirstFrameAfterLoad/100000 and FirstFrameWithFollowers/100000 (goal
// <= 25 ms). AssetFile/N: one asset file of N materials read into an empty
// asset list (linear: N 4000 about 4x N 1000).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/assets/asset_db.h"
#include "platform/modules.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

class Linked : public Component {
  ENGINE_COMPONENT(Linked, Component)
 public:
  static void Reflect(TypeBuilder<Linked>& b) {
    b.Field("target", &Linked::target).Field("peer", &Linked::peer).Field("label", &Linked::label);
  }
  Ref<SceneObject> target;
  Ref<Component> peer;
  std::string label;
};

class Spin : public Component {
  ENGINE_COMPONENT(Spin, Component)
 public:
  static void Reflect(TypeBuilder<Spin>& b) { b.Field("speed", &Spin::speed); }
  void Update() override {}
  float speed = 1;
};

std::string WriteScene(int n) {
  auto path = std::filesystem::temp_directory_path() / ("doctor-bench-load-" + std::to_string(n) + ".json");
  std::ofstream out(path);
  out << R"({"name": "Big", "objects": [)";
  for (int i = 0; i < n; ++i) {
    int other = n - 1 - i;
    out << (i ? "," : "") << R"({"name": "O)" << i << R"(", "position": [)" << 3 * (i % 300) << ", 0, " << 3 * (i / 300)
        << R"(], "components": [)"
        << R"({"type": "Spin", "speed": 2}, {"type": "Linked", "label": "x", "target": "/O)" << other
        << R"(/C", "peer": "/O)" << other << R"(#Spin"}, {"type": "Camera", "fieldOfView": 50, "depth": )" << i % 3
        << R"(}, {"type": "Light", "lightType": "point", "color": "#ffeeddff"}, {"type": "BoxCollider", "size": [1, 1, 1]}],)"
        << R"( "children": [{"name": "C", "position": [0, 1, 0]}]})";
  }
  out << "]}";
  return path.string();
}

// The shared yardstick's scene: n objects on a grid, each turning to face
// another (a look-at follower), with a box collider and a camera.
std::string WriteFollowerScene(int n) {
  auto path = std::filesystem::temp_directory_path() / ("doctor-bench-followers-" + std::to_string(n) + ".json");
  std::ofstream out(path);
  int side = 1;
  while (side * side < n) ++side;
  out << R"({"name": "Followers", "objects": [)";
  for (int i = 0; i < n; ++i)
    out << (i ? "," : "") << R"({"name": "O)" << i << R"(", "position": [)" << 3 * (i % side) << ", 0, "
        << 3 * (i / side) << R"(], "components": [{"type": "LookAtFollower", "target": "/O)" << n - 1 - i
        << R"(", "damping": 2}, {"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "Camera", "fieldOfView": 50}]})";
  out << "]}";
  return path.string();
}

std::string ReadAll(const std::string& path) {
  std::stringstream ss;
  ss << std::ifstream(path).rdbuf();
  return ss.str();
}

std::unique_ptr<Engine> MakeEngine() {
  RegisterPlatformModules();
  TypeOf<Linked>();
  TypeOf<Spin>();
  EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  return std::make_unique<Engine>(o);
}

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void PeakRss(benchmark::State& state) {
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  state.counters["peak_rss_MiB"] = double(ru.ru_maxrss) / 1024.0;
}

// Per iteration: the plain parse of the text, then the load into a fresh
// engine; the time is the load's.
void LoadScene(benchmark::State& state) {
  const std::string path = WriteScene(int(state.range(0)));
  const std::string text = ReadAll(path);
  double parse = 0, load = 0;
  for (auto _ : state) {
    auto a = Clock::now();
    auto j = nlohmann::json::parse(text);
    auto b = Clock::now();
    benchmark::DoNotOptimize(j.size());
    parse += Seconds(a, b);
    j = nullptr;
    auto e = MakeEngine();
    a = Clock::now();
    if (!e->Scenes().LoadSceneNow(path)) state.SkipWithError("load failed");
    b = Clock::now();
    load += Seconds(a, b);
    state.SetIterationTime(Seconds(a, b));
  }
  state.counters["parse_ms"] = benchmark::Counter(parse * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio_to_parse"] = load / parse;
  PeakRss(state);
}

// A plain nlohmann parse of the scene text from memory, alone.
void PlainParse(benchmark::State& state) {
  const std::string text = ReadAll(WriteScene(int(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text).size());
}

// Tearing the loaded scene down, as a scene change or the shutdown does.
void UnloadScene(benchmark::State& state) {
  const std::string path = WriteScene(int(state.range(0)));
  for (auto _ : state) {
    auto e = MakeEngine();
    if (!e->Scenes().LoadSceneNow(path)) state.SkipWithError("load failed");
    e->Step(1.0f / 60);
    auto a = Clock::now();
    e->Scenes().UnloadActive();
    auto b = Clock::now();
    state.SetIterationTime(Seconds(a, b));
  }
}

// The frame after the load: every component starts, joins the per-frame
// lists, and the physics world takes in every collider. With followers:
// the yardstick's scene, where every object also turns to face another in
// its late update.
void FirstFrame(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    auto e = MakeEngine();
    if (!e->Scenes().LoadSceneNow(path)) state.SkipWithError("load failed");
    auto a = Clock::now();
    e->Step(1.0f / 60);
    auto b = Clock::now();
    state.SetIterationTime(Seconds(a, b));
  }
}
void FirstFrameAfterLoad(benchmark::State& state) { FirstFrame(state, WriteScene(int(state.range(0)))); }
void FirstFrameWithFollowers(benchmark::State& state) { FirstFrame(state, WriteFollowerScene(int(state.range(0)))); }

// An asset file of `n` materials, each naming the one before as nothing
// (names only): what the duplicate-name check and the name index cost.
void AssetFile(benchmark::State& state) {
  RegisterPlatformModules();
  const int n = int(state.range(0));
  const std::string dir = "/tmp/doctor-asset-bench-" + std::to_string(n);
  std::filesystem::create_directories(dir);
  {
    std::ofstream f(dir + "/bench.assets.json");
    f << R"({"assets": [)";
    for (int i = 0; i < n; ++i) f << (i ? "," : "") << R"({"kind": "material", "name": "M)" << i << R"("})";
    f << "]}";
  }
  for (auto _ : state) {
    AssetDb db(dir);
    std::vector<Diagnostic> errors;
    if (!db.LoadFile("bench.assets.json", errors)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(db.All().size());
  }
}

}  // namespace

BENCHMARK(AssetFile)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadScene)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.3);
BENCHMARK(PlainParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(UnloadScene)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.3);
BENCHMARK(FirstFrameAfterLoad)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.3);
BENCHMARK(FirstFrameWithFollowers)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.3);
BENCHMARK_MAIN();
