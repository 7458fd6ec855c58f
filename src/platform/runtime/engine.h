// The engine: owns the clock, input, settings, log, scenes and facility
// systems, and runs one frame at a time in the documented order
// (docs/frame-order.md). Tests and scenarios drive it with Step(dt);
// nothing here reads the wall clock.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/app/application.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/system.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/runtime/phase_list.h"
#include "platform/schedule/sequencer.h"
#include "platform/schedule/timers.h"
#include "platform/settings/settings_store.h"

namespace engine {

class Scene;
class SceneObject;
class SceneManager;
class AssetDb;

struct EngineOptions {
  // Where the settings file lives; empty: the user's data directory.
  std::string dataDir;
  // Keep settings in memory only (no file at all).
  bool memorySettings = false;
  std::string platform = "desktop";
  // Folder that holds scenes/, the build list and asset files.
  std::string assetsDir;
  bool echoLog = true;
  // Also append log lines to this file (empty: none).
  std::string logFile;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine whose frame is running, or the last one created.
  static Engine* Current();
  void MakeCurrent();

  // One frame of `realDt` seconds of real time.
  void Step(float realDt);
  // Frames of `dt` until `seconds` of real time have passed.
  void Advance(double seconds, float dt = 1.0f / 60.0f);
  // Writes the settings; the destructor calls it too.
  void Shutdown();

  Time& GetTime() { return time_; }
  Input& GetInput() { return input_; }
  SettingsStore& Settings() { return *settings_; }
  Log& GetLog() { return log_; }
  Application& App() { return app_; }
  SceneManager& Scenes() { return *scenes_; }
  AssetDb& Assets() { return *assets_; }
  const EngineOptions& Options() const { return options_; }

  template <class S>
  S* GetSystem() const {
    auto it = systemsByType_.find(typeid(S));
    return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
  }

  // Objects. New objects go into the active scene (or under `parent`).
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // Copies `original` with its children, components and configured values;
  // references into the original's hierarchy point into the copy.
  SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  // Deferred to the end of the frame; Refs read empty from then on.
  void Destroy(SceneObject* o);
  void Destroy(Component* c);
  void DontDestroyOnLoad(SceneObject* o);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Depth first over the active objects of the loaded scenes until `fn`
  // returns false.
  void ForEachActiveObject(const std::function<bool(SceneObject&)>& fn) const;
  SceneObject* FindWithTag(std::string_view tag) const;  // active objects only
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  // "/A/B" in the active scene, then in the persistent objects.
  SceneObject* FindByPath(std::string_view path) const;
  // Active scene first, then the objects that survive loads.
  std::vector<Scene*> LoadedScenes() const;
  Scene& PersistentScene() { return *persistent_; }

  // Runs `fn` and turns any exception into one error line naming the
  // exception, the component type, the callback and the object's path.
  // Returns false when it caught one.
  template <class F>
  bool Guard(const Object* who, std::string_view callback, F&& fn) {
    return Guarded(who, callback, std::forward<F>(fn));
  }

  Sequencer& Sequences() { return sequencer_; }
  TimerQueue& Timers() { return timers_; }

  // Internal: lifecycle bookkeeping (used by SceneObject and Component).
  void ActivateTree(SceneObject& o);
  void DeactivateTree(SceneObject& o);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  uint64_t NextCreationOrder() { return ++creationCounter_; }
  void TearDownScene(Scene& s);
  void RunEndOfFrame();

  // Frame phases, run by Step.
  void PhaseInput();
  void PhaseFixed();
  void PhaseUpdate();
  void RunPendingStarts();
  void PhaseTimers();
  void PhaseAnimate();
  void PhaseLateUpdate();
  void PhaseRender();

 private:
  friend class SceneManager;
  void CreateComponent(Component& c);  // Awake once
  void FlushDestroyed();
  void DestroyNow(SceneObject* o);
  void DestroyNow(Component* c);
  void ForgetComponent(Component& c);
  void JoinPhaseLists(Component& c);
  void LeavePhaseLists(Component& c);

  EngineOptions options_;
  Log log_;
  Time time_;
  Input input_;
  Application app_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<AssetDb> assets_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<SceneManager> scenes_;
  Sequencer sequencer_;
  TimerQueue timers_;
  PhaseList update_, fixedUpdate_, lateUpdate_;
  // Components waiting for Start, with their creation order taken when
  // they were queued (it never changes), so sorting compares numbers.
  struct PendingStart {
    uint64_t order;
    Ref<Component> component;
  };
  std::vector<PendingStart> startQueue_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systemsByType_;
  uint64_t creationCounter_ = 0;
  double nextSettingsCheck_ = 0;
  bool shutDown_ = false;
};

}  // namespace engine

#include "platform/scene/scene.h"

namespace engine {

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (Scene* s : LoadedScenes())
    for (const auto& root : s->Roots())
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Scene* s : LoadedScenes())
    for (const auto& root : s->Roots())
      for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace engine
