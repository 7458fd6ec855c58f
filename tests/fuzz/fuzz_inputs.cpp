/*
 * Runs one raw input through one loader per function, with nothing kept from the parsed result.
 * Scene, asset, settings and glTF inputs are first written to a file in a folder named after the
 * process, while scenario text is passed on in memory. The scene, asset and scenario paths
 * register the game's types before anything is parsed. Rejected input is a normal outcome there,
 * so reported errors are dropped and only a crash counts. The settings path alone checks results,
 * and aborts when a saved file does not survive a second start.
 */
#include "fuzz/fuzz_inputs.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/register.h"
#include "platform/assets/asset_db.h"
#include "platform/loader/scene_builder.h"
#include "platform/mesh/gltf_mesh.h"
#include "platform/runtime/engine.h"
#include "platform/scenario/scenario.h"
#include "platform/settings/settings_store.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

// A folder of this process's own for the input file and the settings,
// gone when the process ends.
struct Folder {
  std::string path;
  explicit Folder(const fs::path& base = fs::temp_directory_path()) {
    // The process id keeps fuzzers running side by side out of each other's files.
    path = (base / ("doctor-fuzz-" + std::to_string(::getpid()))).string();
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    // The error code form does not throw, which would end the process from a destructor. Without
    // /dev/shm both folders are the same path, and the second removal simply finds nothing.
    fs::remove_all(path, ec);
  }
};

const std::string& WorkDir() {
  static const Folder dir;
  return dir.path;
}

// The settings store flushes every file it writes: on a RAM disk where
// there is one, so that costs the fuzzer nothing.
const std::string& SettingsDir() {
  static const Folder dir(fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path());
  return dir.path;
}

// Aborts instead of using assert, so the check also holds in builds with NDEBUG, and libFuzzer
// records the input as a crash.
void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "settings fuzz: %s\n", what);
  std::abort();
}

// Counts names that begin with the prefix, whatever follows it; settings.json itself does not
// match.
size_t CopiesAside(const std::string& dir) {
  size_t n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("settings.json.corrupt", 0) == 0) ++n;
  return n;
}

// The loaders read files, so the input goes through one.
std::string WriteInput(const uint8_t* data, size_t size, const char* name) {
  std::string path = (fs::path(WorkDir()) / name).string();
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // a loader opens the path. Truncating keeps the tail of a longer earlier input from showing
  // through.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), long(size));
  return path;
}

void RegisterOnce() {
  // A static initialiser runs once per process, however many inputs follow; the comma only gives
  // it a value to store.
  static bool done = (game::RegisterGameTypes(), true);
  (void)done;
}

engine::EngineOptions QuietOptions() {
  engine::EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  o.assetsDir = (fs::path(SourceDir()) / "assets").string();
  return o;
}

}  // namespace

std::string SourceDir() { return DOCTOR_SOURCE_DIR; }

void LoadSceneText(const uint8_t* data, size_t size) {
  RegisterOnce();
  std::string file = WriteInput(data, size, "scene.json");
  // A new engine for each input keeps one from affecting the next. It is declared before the
  // builder that uses it, so it is destroyed after it.
  engine::Engine e(QuietOptions());
  engine::SceneBuilder b(e, file);
  b.BuildAll();
  (void)b.Errors();
}

void LoadAssetText(const uint8_t* data, size_t size) {
  RegisterOnce();
  std::string file = WriteInput(data, size, "input.assets.json");
  std::vector<engine::Diagnostic> errors;
  engine::AssetDb db((fs::path(SourceDir()) / "assets").string());
  db.LoadFile(file, errors);
}

void RunScenarioText(const uint8_t* data, size_t size) {
  RegisterOnce();
  engine::ScenarioOptions o;
  o.assetsDir = (fs::path(SourceDir()) / "assets").string();
  o.dataDir = (fs::path(WorkDir()) / "data").string();
  // Long waits are refused or cut short: an input is a few seconds of play.
  o.frameBudget = 2000;
  engine::ScenarioRunner runner(o);
  // Built from pointer and size, so zero bytes inside the input are kept.
  runner.RunText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.scn",
                 (fs::path(SourceDir()) / "tests" / "scenarios").string());
}

void LoadSettingsText(const uint8_t* data, size_t size) {
  std::string dir = (fs::path(SettingsDir()) / "data").string();
  // Starts from an empty folder, so any copy counted later comes from this input.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string path = dir + "/settings.json";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), long(size));
  int want = 0;
  {
    // The inner block ends the first store before the second one opens the same file.
    engine::Log log;
    log.SetEcho(false);
    engine::SettingsStore store(path, log);
    store.GetString("BloodGroup", "A");
    store.SetInt("UnlockedLevels", 3);  // refused only when the file is full
    // Read back instead of assuming 3: if the change was refused, the value to find again is
    // whatever the store held, or -1 for none.
    want = store.GetInt("UnlockedLevels", -1);
    Require(store.Save(), "the save after a start failed");
  }
  Require(fs::file_size(path) <= engine::kMaxSettingsBytes, "the saved file is larger than the reader takes");
  size_t copies = CopiesAside(dir);
  Require(copies <= 1, "more than one copy of the file was set aside");
  // A fresh log, because the first start may rightly report errors about a broken input; the
  // second reads the store's own output and may report none.
  engine::Log log;
  log.SetEcho(false);
  engine::SettingsStore again(path, log);
  Require(log.ErrorCount() == 0, "the file the store wrote was not read back cleanly");
  Require(again.GetInt("UnlockedLevels", -1) == want, "the saved value did not come back");
  Require(CopiesAside(dir) == copies, "a clean file was set aside");
}

void LoadGltfBytes(const uint8_t* data, size_t size) {
  // The size is tested first, so inputs under four bytes are never read past their end and go in
  // as .gltf.
  const bool glb = size >= 4 && std::equal(data, data + 4, "glTF");
  std::string file = WriteInput(data, size, glb ? "input.glb" : "input.gltf");
  engine::GltfLimits limits;
  limits.folder = WorkDir();
  engine::Mesh mesh;
  std::string error;
  engine::LoadGltfMesh(file, 0, mesh, &error, limits);
}

}  // namespace fuzzing
