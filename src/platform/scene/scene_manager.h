// The build list and scene loading.
//
// LoadScene switches at the end of the frame. LoadSceneAsync builds the
// scene over several frames (a budget of objects per frame) while the old
// scene keeps running; its progress rises from 0 to 1 and the switch
// happens at the end of the frame in which building finished. Sequences can
// `co_await` the returned operation. A scene file with errors is reported
// and the current scene stays.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/type_info.h"
#include "platform/schedule/sequence.h"

namespace engine {

class Engine;
class Scene;
class SceneBuilder;

struct BuildEntry {
  int index;
  std::string name;
  std::string file;  // path of the scene file
};

struct LoadState {
  float progress = 0;
  bool done = false;
  bool failed = false;
};

class LoadOperation {
 public:
  LoadOperation() : state_(std::make_shared<LoadState>()) {}
  explicit LoadOperation(std::shared_ptr<LoadState> s) : state_(std::move(s)) {}
  float Progress() const { return state_->progress; }
  bool IsDone() const { return state_->done; }
  bool Failed() const { return state_->failed; }
  // co_await op: resumes in the first frame after the switch.
  Wait::Awaiter operator co_await() const {
    auto s = state_;
    return Wait::Until([s] { return s->done; });
  }

 private:
  std::shared_ptr<LoadState> state_;
};

class SceneManager {
 public:
  static constexpr size_t kObjectsPerFrame = 200;

  explicit SceneManager(Engine& e);
  ~SceneManager();

  // Reads assets/scenes/build.json. False (and errors) when it cannot.
  bool LoadBuildList(const std::string& file, std::vector<Diagnostic>& errors);
  const std::vector<BuildEntry>& BuildList() const { return build_; }
  int SceneCountInBuild() const { return int(build_.size()); }
  const BuildEntry* FindBuildEntry(std::string_view name) const;

  Scene* ActiveScene() const { return active_.get(); }

  // By build-list name, or by the path of a .json file.
  void LoadScene(std::string_view nameOrFile);
  void LoadScene(int buildIndex);
  LoadOperation LoadSceneAsync(std::string_view nameOrFile);
  LoadOperation LoadSceneAsync(int buildIndex);
  // Loads and switches at once (start-up, tests). False on errors, which
  // are logged.
  bool LoadSceneNow(std::string_view nameOrFile);

  // End-of-frame work: advance an asynchronous load, switch when ready.
  void OnEndOfFrame();
  bool LoadPending() const { return pending_ != nullptr; }
  // Tears down the active scene (shutdown).
  void UnloadActive();

 private:
  struct Pending;
  // The entry at a build index, or null (and an error line).
  const BuildEntry* EntryAt(int buildIndex) const;
  bool Resolve(std::string_view nameOrFile, std::string& file, int& index);
  std::shared_ptr<LoadState> Request(std::string_view nameOrFile, bool async);
  void SwitchTo(std::unique_ptr<Scene> scene);
  void Fail(const std::vector<Diagnostic>& errors);

  Engine& engine_;
  std::vector<BuildEntry> build_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Pending> pending_;
};

}  // namespace engine
