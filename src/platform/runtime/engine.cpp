/*
 * Builds the engine, runs its frames and tears it down. Step moves the clock on, then runs the
 * phases in a fixed order, ending with queued destruction and the saving of settings. Components
 * are reached through phase lists they join after Start, systems through a list sorted by their
 * declared order. Object creation and lookup work over the active scene, if there is one, and the
 * persistent scene.
 */
#include "platform/runtime/engine.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/asset_db.h"
#include "platform/core/guard.h"
#include "platform/modules.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Log* CurrentEngineLog() { return g_current ? &g_current->GetLog() : nullptr; }

Engine* Engine::Current() { return g_current; }
void Engine::MakeCurrent() { g_current = this; }

static std::string SettingsPath(const EngineOptions& o) {
  if (o.memorySettings) return "";
  std::string dir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  return dir + "/settings.json";
}

// The order matters: modules register before the type registry closes and the factories are read,
// and settings, assets and scenes exist before a system's factory is handed the engine.
Engine::Engine(EngineOptions options) : options_(std::move(options)), app_(log_), sequencer_(*this) {
  g_current = this;
  RegisterPlatformModules();
  TypeRegistry::Get().Close();  // every type is known from here on
  log_.SetEcho(options_.echoLog);
  if (!options_.logFile.empty() && !log_.OpenFile(options_.logFile))
    log_.Write(LogLevel::Error, "Cannot open the log file " + options_.logFile);
  app_.SetPlatform(options_.platform);
  settings_ = std::make_unique<SettingsStore>(SettingsPath(options_), log_);
  assets_ = std::make_unique<AssetDb>(options_.assetsDir);
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
  // Live from the start, so CreateObject activates parentless objects that land here at once.
  persistent_->live_ = true;
  scenes_ = std::make_unique<SceneManager>(*this);
  std::vector<SystemFactory> factories = SystemRegistry::Get().Factories();
  // Systems of equal order keep the registry's order; the phases then run over them in this
  // sequence.
  std::stable_sort(factories.begin(), factories.end(),
                   [](const SystemFactory& a, const SystemFactory& b) { return a.order < b.order; });
  for (const auto& f : factories) {
    systems_.push_back(f.make(*this));
    systemsByType_[f.type] = systems_.back().get();
  }
  if (!options_.assetsDir.empty()) {
    std::string build = options_.assetsDir + "/scenes/build.json";
    std::vector<Diagnostic> errors;
    if (std::filesystem::exists(build) && !scenes_->LoadBuildList(build, errors))
      for (const auto& d : errors) log_.Write(LogLevel::Error, FormatDiagnostic(d));
  }
}

Engine::~Engine() {
  Engine* previous = g_current;
  // Callbacks during teardown must see this engine as current; at the end the pointer goes back to
  // another engine that was current before, or to null.
  g_current = this;
  Shutdown();
  // Scenes go first: their components may still talk to systems.
  if (scenes_) scenes_->UnloadActive();
  if (persistent_) TearDownScene(*persistent_);
  sequencer_.Clear();
  scenes_.reset();
  persistent_.reset();
  systems_.clear();
  systemsByType_.clear();
  assets_.reset();
  g_current = previous == this ? nullptr : previous;
}

void Engine::Shutdown() {
  if (settings_) settings_->Save();
}

void Engine::Step(float realDt) {
  g_current = this;
  if (realDt < 0) realDt = 0;
  time_.frame_++;
  time_.realDelta_ = realDt;
  time_.delta_ = realDt * time_.scale_;
  time_.realTime_ += realDt;
  time_.time_ += time_.delta_;
  // Another run may have written the settings; looking costs a stat, so
  // look twice a second rather than every frame.
  if (time_.realTime_ >= nextSettingsCheck_) {
    settings_->RefreshIfChangedOnDisk();
    nextSettingsCheck_ = time_.realTime_ + 0.5;
  }

  PhaseInput();
  PhaseFixed();
  PhaseUpdate();
  PhaseTimers();
  PhaseAnimate();
  PhaseLateUpdate();
  PhaseRender();
  RunEndOfFrame();
}

void Engine::Advance(double seconds, float dt) {
  if (dt <= 0) return;
  // The slack keeps a rounding error from adding a frame. The last frame may pass the target: 1
  // second at dt 0.3 takes four frames and ends at 1.2.
  double target = time_.realTime_ + seconds - 1e-9;
  while (time_.realTime_ < target) Step(dt);
}

void Engine::PhaseInput() {
  // Components enabled since the last frame (a scene just loaded, a panel
  // just shown) start before this frame's input reaches them, so a press
  // finds them in the state their Start sets up.
  RunPendingStarts();
  input_.BeginFrame();
  for (auto& s : systems_) s->OnInput();
}

void Engine::PhaseFixed() {
  // Scaled time feeds the fixed ladder, so no steps run at time scale 0.
  time_.fixedAccumulator_ += time_.delta_;
  const double step = time_.fixedDelta_;
  int guard = 0;
  // With a step of 0.02 and 0.05 gathered, two steps run and 0.01 stays for the next frame. The
  // 1e-9 lets through a sum that rounding left just short. The guard stops after 1000 steps in one
  // frame and carries the rest over.
  while (time_.fixedAccumulator_ + 1e-9 >= step && guard++ < 1000) {
    time_.fixedAccumulator_ -= step;
    time_.fixedTime_ += step;
    time_.inFixedStep_ = true;
    fixedUpdate_.Run([](Component* c) { c->FixedUpdate(); },
                     [](Component* c) { ReportCallbackError(c, "FixedUpdate"); });
    for (auto& s : systems_) s->OnFixedStep(float(step));
    time_.inFixedStep_ = false;
  }
}

void Engine::PhaseUpdate() {
  RunPendingStarts();  // those enabled during this frame's input and fixed steps
  update_.Run([](Component* c) { c->Update(); }, [](Component* c) { ReportCallbackError(c, "Update"); });
}

void Engine::RunPendingStarts() {
  // Starts of components enabled since the last pass, in creation order.
  std::vector<PendingStart> queue = std::move(startQueue_);
  // Components that a Start enables land in this emptied queue and wait for the next pass, so the
  // list being looped over below does not change.
  startQueue_.clear();
  auto byOrder = [](const PendingStart& a, const PendingStart& b) { return a.order < b.order; };
  // A loaded scene queues its components in creation order already.
  if (!std::is_sorted(queue.begin(), queue.end(), byOrder)) std::stable_sort(queue.begin(), queue.end(), byOrder);
  for (auto& q : queue) {
    const Ref<Component>& r = q.component;
    Component* c = r.Get();
    // A component enabled, disabled and enabled again before its Start is queued twice; started_
    // drops the second entry.
    if (!c || c->started_ || !c->live_) continue;  // a later enable queues it again
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
    // Start may have disabled or destroyed the component. One whose Start threw still joins, since
    // Guard caught the exception.
    if (c->live_ && r.Get()) JoinPhaseLists(*c);  // per-frame calls only once started
  }
}

void Engine::PhaseTimers() {
  timers_.RunDue(*this, time_.time_, time_.frame_);
  sequencer_.ResumeDue();
}

void Engine::PhaseAnimate() {
  for (auto& s : systems_) s->OnAnimate();
}

void Engine::PhaseLateUpdate() {
  lateUpdate_.Run([](Component* c) { c->LateUpdate(); }, [](Component* c) { ReportCallbackError(c, "LateUpdate"); });
}

void Engine::PhaseRender() {
  for (auto& s : systems_) s->OnRender();
}

void Engine::RunEndOfFrame() {
  FlushDestroyed();
  scenes_->OnEndOfFrame();
  // The scene manager's work may have queued more objects; this second pass keeps them from
  // waiting until the next frame's end.
  FlushDestroyed();
  for (auto& s : systems_) s->OnEndOfFrame();
  settings_->Save();
}

std::vector<Scene*> Engine::LoadedScenes() const {
  std::vector<Scene*> out;
  if (Scene* a = scenes_->ActiveScene()) out.push_back(a);
  out.push_back(persistent_.get());
  return out;
}

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
  auto o = std::make_unique<SceneObject>(std::move(name));
  SceneObject* raw = o.get();
  raw->GetTransform().order_ = NextCreationOrder();
  Scene* scene = parent ? parent->GetScene() : scenes_->ActiveScene();
  if (!scene) scene = persistent_.get();
  // A new object enters as a root first, and SetParent then moves it under its parent. Without a
  // parent it is activated here, but only in a live scene.
  scene->AddRoot(std::move(o));
  if (parent) raw->SetParent(parent, false);
  else if (scene->IsLive()) ActivateTree(*raw);
  return raw;
}

void Engine::DontDestroyOnLoad(SceneObject* o) {
  if (!o) return;
  // The whole tree moves, even when a child is passed in.
  SceneObject& root = o->Root();
  Scene* from = root.GetScene();
  if (from == persistent_.get()) return;
  auto owned = from->DetachRoot(&root);
  if (!owned) return;
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* x = stack.back();
    stack.pop_back();
    // Each object holds its own scene pointer, so the walk has to reach every descendant, inactive
    // ones too.
    x->scene_ = persistent_.get();
    for (const auto& c : x->children_) stack.push_back(c.get());
  }
  persistent_->AddRoot(std::move(owned));
}

void Engine::ForEachActiveObject(const std::function<bool(SceneObject&)>& fn) const {
  for (Scene* s : LoadedScenes()) {
    std::vector<SceneObject*> stack;
    // Pushed in reverse so the stack gives them back in order: roots A and B go on as B, A, and A
    // with its descendants is visited before B.
    for (auto it = s->Roots().rbegin(); it != s->Roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->ActiveInHierarchy()) continue;
      if (!fn(*o)) return;
      for (size_t i = o->ChildCount(); i-- > 0;) stack.push_back(o->Child(i));
    }
  }
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  ForEachActiveObject([&](SceneObject& o) {
    // Returning false at the first hit ends the walk over all scenes, so a match in the active
    // scene wins.
    if (o.Tag() == tag) found = &o;
    return !found;
  });
  return found;
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  ForEachActiveObject([&](SceneObject& o) {
    if (o.Tag() == tag) out.push_back(&o);
    return true;
  });
  return out;
}

SceneObject* Engine::FindByPath(std::string_view path) const {
  for (Scene* s : LoadedScenes())
    if (SceneObject* o = s->FindByPath(path)) return o;
  return nullptr;
}

}  // namespace engine
