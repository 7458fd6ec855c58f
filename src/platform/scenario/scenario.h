// Scenario scripts: one command a line, `#` comments. They drive a fresh
// headless engine through the same input paths as a player (pointer, keys,
// axes) and check what happened. The language is in docs/scenarios.md.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Engine;
struct PointerEvent;

// How a scenario reaches the game. The default plays headless: events go
// straight into the engine's input queue and a frame is Engine::Step. A
// front end can replace it to play through its own window and event path.
class ScenarioDriver {
 public:
  virtual ~ScenarioDriver() = default;
  // A scenario's engine was made / is about to go.
  virtual void Begin(Engine&) {}
  virtual void End(Engine&) {}
  // Delivered before the next frame, as a player's device would: a press
  // made while a full-screen ad shows is the ad's (its close button closes
  // it), and that finger's moves and lift stay with it.
  virtual void Pointer(Engine& e, const PointerEvent& event);
  virtual void Key(Engine& e, const std::string& key, bool down);
  virtual void Frame(Engine& e, float dt);
  // Saves the last frame shown; false (nothing written) when headless.
  virtual bool Screenshot(Engine& e, const std::string& pngPath);

 private:
  std::set<int> adPresses_;  // fingers whose press an ad took
};

struct ScenarioOptions {
  std::string assetsDir;
  std::string dataDir;  // empty: a fresh temporary folder per scenario
  std::string platform = "desktop";
  bool verbose = false;              // echo the engine's log
  std::string logFile;               // also append the log there
  ScenarioDriver* driver = nullptr;  // null: headless
  std::string shotsDir;              // where `shot NAME` saves pictures; empty: nowhere
  long frameBudget = 0;              // the most frames the whole script may run; 0: no limit
};

struct ScenarioResult {
  std::string file;
  int commands = 0;
  int expectations = 0;
  std::vector<std::string> failures;  // "FILE:LINE: ..." messages
  bool Passed() const { return failures.empty(); }
};

class ScenarioRunner {
 public:
  explicit ScenarioRunner(ScenarioOptions options);
  ~ScenarioRunner();
  ScenarioResult RunFile(const std::string& path);
  // `name` stands for the file in messages; relative paths resolve from
  // `baseDir`.
  ScenarioResult RunText(const std::string& text, const std::string& name, const std::string& baseDir = ".");
  // The engine of the last run (kept until the next run), for tests.
  Engine* LastEngine() const { return engine_.get(); }

 private:
  ScenarioOptions options_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine
