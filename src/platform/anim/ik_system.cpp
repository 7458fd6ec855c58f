/*
 * One pass per registered animator: BeginIkPass first, then the OnAnimatorIK listeners on its
 * object, and SolveArms last, once the listeners have run.
 */
#include "platform/anim/ik_system.h"

#include <vector>

#include "platform/anim/animator.h"
#include "platform/runtime/engine.h"

namespace engine {

void IkSystem::Add(Animator& a) { animators_.Add(&a); }
void IkSystem::Remove(Animator& a) { animators_.Remove(&a); }

void IkSystem::OnAnimate() {
  animators_.ForEach([&](Component* c) {
    auto* animator = static_cast<Animator*>(c);
    if (!animator->IsActiveAndEnabled()) return;
    animator->BeginIkPass();
    // Listeners are gathered before any is called, since a callback may change the object's
    // component list.
    std::vector<Ref<Component>> listeners;
    for (const auto& x : animator->Owner().Components())
      if (dynamic_cast<AnimatorIkListener*>(x.get())) listeners.emplace_back(x.get());
    Ref<Component> self(animator);
    for (const Ref<Component>& r : listeners) {
      Component* l = r.Get();
      if (!l || !l->IsActiveAndEnabled()) continue;
      engine_.Guard(l, "OnAnimatorIK", [l] { dynamic_cast<AnimatorIkListener*>(l)->OnAnimatorIK(0); });
      // A callback may have destroyed or disabled this animator, so SolveArms must not run.
      if (!self || !self->IsActiveAndEnabled()) return;
    }
    animator->SolveArms();
  });
}

}  // namespace engine
