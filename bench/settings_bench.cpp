// The settings store with a full file: 60,000 keys in about 1 MB, just under
// the reader's 1 MiB cap (the most a player's file can hold). "Start" is a
// run opening the store (clean-up of stale temporaries and the load);
// "Save" is one changed key written out (lock, re-read of the file, merge,
// atomic replace). Both should stay well under 100 ms.
//   build/default/bench/bench_settings_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/settings/settings_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 60000;

// A folder holding a settings file of kKeys keys written as the store
// writes them: ints, floats and strings, short names.
struct FullFile {
  std::string dir, path;
  FullFile() {
    dir = (fs::temp_directory_path() / ("doctor-settings-bench-" + std::to_string(::getpid()))).string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = dir + "/settings.json";
    const int ints = kKeys * 8 / 10, floats = kKeys / 10;
    std::string text = "{\n  \"ints\": {\n";
    for (int i = 0; i < ints; ++i)
      text += "    \"i" + std::to_string(i) + "\": " + std::to_string(i % 10) + (i + 1 < ints ? ",\n" : "\n");
    text += "  },\n  \"floats\": {\n";
    for (int i = 0; i < floats; ++i)
      text += "    \"f" + std::to_string(i) + "\": 0.5" + (i + 1 < floats ? ",\n" : "\n");
    text += "  },\n  \"strings\": {\n";
    const int strings = kKeys - ints - floats;
    for (int i = 0; i < strings; ++i)
      text += "    \"s" + std::to_string(i) + "\": \"A\"" + (i + 1 < strings ? ",\n" : "\n");
    text += "  }\n}\n";
    std::ofstream(path, std::ios::binary) << text;
  }
  ~FullFile() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

void BM_SettingsStart(benchmark::State& state) {
  FullFile file;
  Log log;
  log.SetEcho(false);
  for (auto _ : state) {
    SettingsStore store(file.path, log);
    benchmark::DoNotOptimize(store.GetInt("i1"));
  }
  state.counters["file_bytes"] = double(fs::file_size(file.path));
  if (log.ErrorCount() != 0) state.SkipWithError("the full file did not load cleanly");
}
BENCHMARK(BM_SettingsStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SettingsSave(benchmark::State& state) {
  FullFile file;
  Log log;
  log.SetEcho(false);
  SettingsStore store(file.path, log);
  int n = 0;
  for (auto _ : state) {
    store.SetInt("UnlockedLevels", 1 + (++n % 2));
    if (!store.Save()) state.SkipWithError("the save failed");
  }
  if (log.ErrorCount() != 0) state.SkipWithError("the full file did not save cleanly");
}
BENCHMARK(BM_SettingsSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
