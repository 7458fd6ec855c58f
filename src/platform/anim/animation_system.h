// The animation pass of the frame (after the timed calls): every active,
// enabled animator and legacy player moves its clip, writes its curves and
// sends its events, in creation order.
#pragma once
#include "platform/core/system.h"
#include "platform/core/time.h"
#include "platform/runtime/phase_list.h"

namespace engine {

class Component;

// Implemented by the components the animation pass drives.
class AnimationDriven {
 public:
  virtual ~AnimationDriven() = default;
  virtual void AnimationStep(const Time& time) = 0;
};

class AnimationSystem : public System {
 public:
  explicit AnimationSystem(Engine& engine) : engine_(engine) {}
  // `c` must implement AnimationDriven; components join when enabled and
  // leave when disabled.
  void Add(Component& c) { players_.Add(&c); }
  void Remove(Component& c) { players_.Remove(&c); }
  size_t Count() const { return players_.Size(); }
  void OnAnimate() override;

 private:
  Engine& engine_;
  PhaseList players_;
};

}  // namespace engine
