// Engine facilities that take part in the frame (input, UI dispatch,
// physics, animation, tweens, audio, drawing). Each module registers a
// factory; every engine makes one of each, called in `order` within a phase.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Engine;
class Scene;

class System {
 public:
  virtual ~System() = default;
  virtual void OnInput() {}
  virtual void OnFixedStep(float /*dt*/) {}
  virtual void OnAnimate() {}
  virtual void OnRender() {}
  virtual void OnEndOfFrame() {}
  // Before the objects of a scene are torn down (scene switch or shutdown).
  virtual void OnSceneUnloading(Scene&) {}
};

// Orders within a phase; lower runs first.
enum SystemOrder : int {
  kOrderInput = 100,
  kOrderUi = 200,
  kOrderPhysics2D = 300,
  kOrderPhysics3D = 310,
  kOrderAnimation = 400,
  kOrderTween = 410,
  kOrderIk = 420,
  kOrderAudio = 500,
  kOrderAds = 600,
  kOrderRender = 900,
};

struct SystemFactory {
  std::type_index type;
  int order;
  std::function<std::unique_ptr<System>(Engine&)> make;
};

class SystemRegistry {
 public:
  static SystemRegistry& Get();
  template <class S>
  void Add(int order) {
    for (const auto& f : factories_)
      if (f.type == typeid(S)) return;
    factories_.push_back({typeid(S), order, [](Engine& e) { return std::make_unique<S>(e); }});
  }
  const std::vector<SystemFactory>& Factories() const { return factories_; }

 private:
  std::vector<SystemFactory> factories_;
};

}  // namespace engine
