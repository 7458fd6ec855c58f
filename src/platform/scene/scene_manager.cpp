/*
 * Keeps the build list and replaces the active scene with one built from a scene file. A request
 * resolves a name or path and stores a single pending load; OnEndOfFrame then builds it, at once
 * or in steps, and passes the finished scene to SwitchTo. Callers follow the outcome through a
 * LoadState shared with the pending load. The old scene is torn down only after the new one was
 * built without errors, so a failed load leaves it active.
 */
#include "platform/scene/scene_manager.h"

#include <filesystem>

#include "platform/loader/json_file.h"
#include "platform/loader/scene_builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"

namespace engine {

// The one load in progress. Its state is shared with the LoadOperation given to the caller, so the
// result can still be read after this is destroyed.
struct SceneManager::Pending {
  std::unique_ptr<SceneBuilder> builder;
  std::shared_ptr<LoadState> state;
  bool async = false;
  std::string file;
};

SceneManager::SceneManager(Engine& e) : engine_(e) {}
SceneManager::~SceneManager() = default;

bool SceneManager::LoadBuildList(const std::string& file, std::vector<Diagnostic>& errors) {
  JsonFile doc;
  if (!doc.Load(file, errors)) return false;
  JsonView root(doc.Root());
  std::string dir = std::filesystem::path(file).parent_path().string();
  auto err = [&](const std::string& m) { errors.push_back({"", m, 0, 0, file}); };
  if (!root.IsObject() || !root.Has("scenes") || !root.Get("scenes").IsArray()) {
    err("expected {\"scenes\": [{\"name\": ..., \"file\": ...}, ...]}");
    return false;
  }
  // Filled aside and moved into build_ only at the end, so a faulty file leaves the previous list
  // in place.
  std::vector<BuildEntry> list;
  JsonView scenes = root.Get("scenes");
  for (size_t i = 0; i < scenes.Size(); ++i) {
    JsonView s = scenes.At(i);
    if (!s.IsObject() || !s.Has("name") || !s.Get("name").IsString() || !s.Has("file") || !s.Get("file").IsString()) {
      err("build entry " + std::to_string(i) + ": expected {\"name\": ..., \"file\": ...}");
      continue;
    }
    for (const auto& e : list)
      if (e.name == s.Get("name").AsString())
        err("build entry " + std::to_string(i) + ": the name \"" + e.name + "\" is listed twice");
    std::string f = s.Get("file").AsString();
    // The position in the file becomes the index. Since one bad entry rejects the whole list, it
    // also equals the position in build_, which EntryAt relies on.
    list.push_back({int(i), s.Get("name").AsString(), dir.empty() ? f : dir + "/" + f});
  }
  // Tests the whole vector, so the caller must pass it in empty.
  if (!errors.empty()) return false;
  build_ = std::move(list);
  return true;
}

const BuildEntry* SceneManager::FindBuildEntry(std::string_view name) const {
  for (const auto& e : build_)
    if (e.name == name) return &e;
  return nullptr;
}

bool SceneManager::Resolve(std::string_view nameOrFile, std::string& file, int& index) {
  // A build-list name wins over a file path, even if the name itself ends in ".json".
  if (const BuildEntry* e = FindBuildEntry(nameOrFile)) {
    file = e->file;
    index = e->index;
    return true;
  }
  std::string s(nameOrFile);
  if (s.size() > 5 && s.compare(s.size() - 5, 5, ".json") == 0) {
    file = s;
    index = -1;
    // A path given directly still gets its build index if it names a listed file. Normalizing
    // makes "a/./b.json" match "a/b.json"; without a match the index stays -1.
    for (const auto& e : build_)
      if (std::filesystem::path(e.file).lexically_normal() == std::filesystem::path(s).lexically_normal())
        index = e.index;
    return true;
  }
  Log::Error("Scene \"" + s + "\" cannot be loaded: it is not in the build list (" + std::to_string(build_.size()) +
             " scenes) and is not a .json file");
  return false;
}

std::shared_ptr<LoadState> SceneManager::Request(std::string_view nameOrFile, bool async) {
  auto state = std::make_shared<LoadState>();
  std::string file;
  int index = -1;
  if (!Resolve(nameOrFile, file, index)) {
    state->done = state->failed = true;
    return state;
  }
  if (pending_) {  // a newer request replaces an unfinished one
    // done is set along with failed because a co_await on the operation waits for done alone;
    // otherwise it would never resume.
    pending_->state->done = pending_->state->failed = true;
    Log::Info("Scene load of " + pending_->file + " replaced by " + file);
  }
  pending_ = std::make_unique<Pending>();
  pending_->builder = std::make_unique<SceneBuilder>(engine_, file, index);
  pending_->state = state;
  pending_->async = async;
  pending_->file = file;
  return state;
}

void SceneManager::LoadScene(std::string_view nameOrFile) { Request(nameOrFile, false); }

const BuildEntry* SceneManager::EntryAt(int buildIndex) const {
  if (buildIndex >= 0 && buildIndex < int(build_.size())) return &build_[size_t(buildIndex)];
  Log::Error("Scene with build index " + std::to_string(buildIndex) + " cannot be loaded: the build list has " +
             std::to_string(build_.size()) + " scenes");
  return nullptr;
}

void SceneManager::LoadScene(int buildIndex) {
  if (const BuildEntry* e = EntryAt(buildIndex)) LoadScene(e->name);
}

LoadOperation SceneManager::LoadSceneAsync(std::string_view nameOrFile) {
  return LoadOperation(Request(nameOrFile, true));
}

LoadOperation SceneManager::LoadSceneAsync(int buildIndex) {
  if (const BuildEntry* e = EntryAt(buildIndex)) return LoadSceneAsync(e->name);
  // A bad index still yields an operation, already finished and failed, so callers can await it
  // without a special case.
  auto s = std::make_shared<LoadState>();
  s->done = s->failed = true;
  return LoadOperation(s);
}

void SceneManager::Fail(const std::vector<Diagnostic>& errors) {
  // Everything is logged before pending_ is reset, because the errors may live in the builder it
  // owns.
  Log::Error("Scene " + pending_->file + " was not loaded: " + std::to_string(errors.size()) + " error(s)");
  for (const auto& d : errors) Log::Error(FormatDiagnostic(d));
  pending_->state->done = pending_->state->failed = true;
  pending_.reset();
}

void SceneManager::OnEndOfFrame() {
  if (!pending_) return;
  SceneBuilder& b = *pending_->builder;
  if (!pending_->async) {
    if (!b.BuildAll()) return Fail(b.Errors());
  } else {
    // One stage a frame: parse, objects in budgets, references.
    bool ok = true, ready = false;
    // A progress of 0 means building has not begun, so this frame only runs Begin(). Later frames
    // build up to kObjectsPerFrame objects each, and the frame in which BuildSome reports
    // completion goes on to Finish() and the switch.
    if (b.Progress() == 0.0f) ok = b.Begin();
    else if (b.BuildSome(kObjectsPerFrame)) ready = true;
    if (!ok) return Fail(b.Errors());
    pending_->state->progress = b.Progress();
    if (!ready) return;
    if (!b.Finish()) return Fail(b.Errors());
  }
  auto scene = b.TakeScene();
  // The state is copied out and pending_ cleared before the switch. Component code run by
  // activation may request another load, which then becomes the new pending one instead of being
  // wiped here.
  auto state = pending_->state;
  pending_.reset();
  SwitchTo(std::move(scene));
  state->progress = 1.0f;
  state->done = true;
}

bool SceneManager::LoadSceneNow(std::string_view nameOrFile) {
  auto state = Request(nameOrFile, false);
  if (state->failed) return false;
  // Request has just replaced any unfinished load with this synchronous one, so this call builds
  // it completely and switches.
  OnEndOfFrame();
  return !state->failed;
}

void SceneManager::SwitchTo(std::unique_ptr<Scene> scene) {
  UnloadActive();
  active_ = std::move(scene);
  // Must be set before activation: SetActive and AddComponent do not call the engine for a scene
  // that is not live.
  active_->live_ = true;
  // Activating one root may destroy, move or add others, so the loop walks a copy of weak
  // references and checks again that each object exists, is still a root and is not yet active.
  std::vector<Ref<SceneObject>> roots;
  for (const auto& r : active_->Roots()) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (SceneObject* o = r.Get(); o && o->ActiveSelf() && !o->ActiveInHierarchy() && !o->Parent())
      engine_.ActivateTree(*o);
  Log::Info("Scene \"" + active_->Name() + "\" loaded");
}

void SceneManager::UnloadActive() {
  if (!active_) return;
  // Teardown comes before the reset because objects reach the engine through their scene, which
  // must still exist.
  engine_.TearDownScene(*active_);
  active_.reset();
}

}  // namespace engine
