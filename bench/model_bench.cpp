// Model assets: a model of N flat parts loaded and shown (the asset file
// read, the parts built, a ModelRenderer making one child per part) at
// N = 256, 1024 and 4096 (the most a model may have); the time should
// grow with N, not N squared. ShippedModels reports the corners of the
// largest shipped model, which the corner budgets of model.h stand far
// above.
//   build/default/bench/bench_model_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/modules.h"
#include "platform/render/model.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string WriteModel(int parts) {
  const fs::path dir = fs::temp_directory_path() / ("doctor-bench-model-" + std::to_string(parts));
  fs::create_directories(dir);
  std::ofstream assets(dir / "flat.assets.json");
  assets << R"({"assets": [{"kind": "model", "name": "Flat", "parts": [)";
  for (int i = 0; i < parts; ++i) assets << (i ? "," : "") << R"({"name": "P)" << i << R"(", "shape": "box"})";
  assets << "]}]}";
  std::ofstream(dir / "scene.json")
      << R"({"name": "M", "assets": ["flat.assets.json"], "objects": [{"name": "Model", "components": [)"
      << R"({"type": "ModelRenderer", "model": "Flat"}]}]})";
  return dir.string();
}

void ModelWithFlatParts(benchmark::State& state) {
  RegisterPlatformModules();
  const std::string dir = WriteModel(int(state.range(0)));
  for (auto _ : state) {
    EngineOptions o;
    o.memorySettings = true;
    o.echoLog = false;
    o.assetsDir = dir;
    Engine e(o);
    if (!e.Scenes().LoadSceneNow(dir + "/scene.json")) state.SkipWithError("load failed");
  }
  fs::remove_all(dir);
}

void ShippedModels(benchmark::State& state) {
  RegisterPlatformModules();
  EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  o.assetsDir = std::string(DOCTOR_SOURCE_DIR) + "/assets";
  size_t most = 0, parts = 0;
  for (auto _ : state) {
    Engine e(o);
    for (const auto& entry : fs::directory_iterator(o.assetsDir))
      if (entry.path().string().find(".assets.json") != std::string::npos) {
        std::vector<Diagnostic> errors;
        e.Assets().LoadFile(entry.path().filename().string(), errors);
      }
    for (const auto& a : e.Assets().All())
      if (auto* m = dynamic_cast<Model*>(a.get())) {
        m->LoadFiles(o.assetsDir);
        size_t corners = 0;
        for (size_t i = 0; i < m->parts.size(); ++i) corners += m->PartMesh(i)->vertices.size();
        if (corners > most) most = corners, parts = m->parts.size();
      }
  }
  state.counters["largest_model_corners"] = double(most);
  state.counters["its_parts"] = double(parts);
}

}  // namespace

BENCHMARK(ModelWithFlatParts)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(ShippedModels)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
