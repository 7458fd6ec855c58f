// Scene loads at 1k / 10k / 100k objects against reading and parsing the
// same JSON file alone. Each object has a child and two components, one
// holding references to another object and to a component, so path
// resolution is part of the load; every load also tears down the scene
// loaded before it, as a scene change does.
//   build/default/bench/bench_load_bench
// The ratio to read: LoadScene/N over ParseJsonOnly/N.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/loader/json_file.h"
#include "platform/modules.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

using namespace engine;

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
    out << (i ? "," : "") << R"({"name": "O)" << i << R"(", "position": [1, 2, 3], "components": [)"
        << R"({"type": "Spin", "speed": 2}, {"type": "Linked", "label": "x", "target": "/O)" << other
        << R"(/C", "peer": "/O)" << other << R"(#Spin"}], "children": [{"name": "C", "position": [0, 1, 0]}]})";
  }
  out << "]}";
  return path.string();
}

void LoadScene(benchmark::State& state) {
  RegisterPlatformModules();
  TypeOf<Linked>();
  TypeOf<Spin>();
  EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  Engine e(o);
  std::string path = WriteScene(int(state.range(0)));
  for (auto _ : state)
    if (!e.Scenes().LoadSceneNow(path)) state.SkipWithError("load failed");
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  state.counters["peak_rss_MiB"] = double(ru.ru_maxrss) / 1024.0;
}

void ParseJsonOnly(benchmark::State& state) {
  std::string path = WriteScene(int(state.range(0)));
  for (auto _ : state) {
    JsonFile f;
    std::vector<Diagnostic> errors;
    if (!f.Load(path, errors)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(f.Root().size());
  }
}

}  // namespace

BENCHMARK(LoadScene)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(ParseJsonOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK_MAIN();
