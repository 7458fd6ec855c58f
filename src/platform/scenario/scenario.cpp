/*
 * Runs a scenario script from a file or from text against an engine built for that run, and
 * returns the failures as data. RunFile turns unreadable input into a failed result, then hands
 * the text to RunText, which builds the engine, lets a Session play the parsed script through a
 * driver, and shuts down. The default driver forwards input to the engine's queue, except for
 * presses an ad takes. The engine object outlives the run so that callers can inspect it.
 */
#include "platform/scenario/scenario.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/ads/ads_sandbox.h"
#include "platform/assets/asset_db.h"
#include "platform/loader/data_file.h"
#include "platform/loader/path_resolver.h"
#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scenario/screen_locator.h"
#include "platform/scenario/script.h"
#include "platform/scenario/session.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// A new folder of this run's own: mkdtemp picks a name no other run has
// (the process id alone is not enough: under node every run is process 42).
std::string FreshDataDir() {
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and holds
  // the real folder name afterwards.
  std::string pattern = (fs::temp_directory_path() / "doctor-scenario-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a settings folder in " + pattern);
  return pattern;
}

}  // namespace

void ScenarioDriver::Pointer(Engine& e, const PointerEvent& event) {
  if (event.type == PointerEventType::Down) {
    auto* ads = e.GetSystem<AdsSandbox>();
    if (ads && ads->TakePress(event.position)) {
      adPresses_.insert(event.id);
      // The finger is remembered so its later events are dropped below: if an ad takes finger 2's
      // press, its moves never reach the game, and its lift frees the id for the next press.
      return;
    }
  } else if (adPresses_.count(event.id)) {
    if (event.type == PointerEventType::Up) adPresses_.erase(event.id);
    return;
  }
  e.GetInput().QueuePointer(event);
}
void ScenarioDriver::Key(Engine& e, const std::string& key, bool down) { e.GetInput().QueueKey(key, down); }
void ScenarioDriver::Frame(Engine& e, float dt) { e.Step(dt); }
bool ScenarioDriver::Screenshot(Engine&, const std::string&) { return false; }

ScenarioRunner::ScenarioRunner(ScenarioOptions options) : options_(std::move(options)) {}
ScenarioRunner::~ScenarioRunner() = default;

ScenarioResult ScenarioRunner::RunFile(const std::string& path) {
  auto refuse = [&](const std::string& why) {
    ScenarioResult r;
    r.file = path;
    r.failures.push_back(path + ": " + why);
    return r;
  };
  std::error_code ec;
  if (fs::is_directory(path, ec)) return refuse("is a directory, not a script");
  std::string text;
  if (DataFileResult read = ReadDataFile(path, kMaxScriptBytes, text); !read.ok())
    return refuse("cannot open the file: " + read.why);
  return RunText(text, path, fs::path(path).parent_path().string());
}

ScenarioResult ScenarioRunner::RunText(const std::string& text, const std::string& name, const std::string& baseDir) {
  ScenarioResult r;
  r.file = name;
  // Destroys the previous run's engine before the new one is built, so the two never coexist and
  // pointers from LastEngine() end here.
  engine_.reset();
  EngineOptions o;
  o.assetsDir = options_.assetsDir;
  o.dataDir = options_.dataDir.empty() ? FreshDataDir() : options_.dataDir;
  o.platform = options_.platform;
  o.echoLog = options_.verbose;
  o.logFile = options_.logFile;
  engine_ = std::make_unique<Engine>(o);
  ScenarioDriver headless;
  ScenarioDriver& driver = options_.driver ? *options_.driver : headless;
  driver.Begin(*engine_);
  Session s(*engine_, driver, name, baseDir.empty() ? "." : baseDir, options_.shotsDir, r);
  s.SetFrameBudget(options_.frameBudget);
  s.Run(ParseScript(text));
  driver.End(*engine_);
  engine_->Shutdown();
  if (options_.dataDir.empty()) {
    // Runs only for a folder made above, never one the caller named. The folder is found as the
    // parent of the settings path, so that file must sit directly in it. The error code keeps a
    // failed cleanup from throwing.
    std::error_code ec;
    fs::remove_all(fs::path(engine_->Settings().Path()).parent_path(), ec);
  }
  return r;
}

}  // namespace engine
