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

// Orders within a phase; lower runs first. The engine's own facilities
// take the orders below kOrderGameFirst and kOrderRender; game systems
// (registered by the game folders) take kOrderGameFirst..kOrderGameLast,
// so in every phase they run after input, UI dispatch, physics,
// animation, audio and ads, and before the render systems prepare the
// frame. GameSystemOrder(n) names the n-th slot of that range.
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
  kOrderGameFirst = 700,
  kOrderGameLast = 899,
  kOrderRender = 900,
};

// The order of a game system: slot 0 .. (kOrderGameLast - kOrderGameFirst)
// of the game range, clamped to it.
constexpr int GameSystemOrder(int slot) {
  return slot < 0 ? kOrderGameFirst : slot > kOrderGameLast - kOrderGameFirst ? kOrderGameLast : kOrderGameFirst + slot;
}
constexpr bool IsGameSystemOrder(int order) { return order >= kOrderGameFirst && order <= kOrderGameLast; }
static_assert(kOrderAds < kOrderGameFirst && kOrderGameLast < kOrderRender,
              "the game range lies between the facilities and render");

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
