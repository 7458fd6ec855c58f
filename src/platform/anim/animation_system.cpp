/*
 * Steps the registered players, each in its own Guard call, skipping those not active and enabled
 * when their turn comes.
 */
#include "platform/anim/animation_system.h"

#include "platform/runtime/engine.h"

namespace engine {

void AnimationSystem::OnAnimate() {
  const Time& time = engine_.GetTime();
  players_.ForEach([&](Component* c) {
    auto* driven = dynamic_cast<AnimationDriven*>(c);
    if (!driven || !c->IsActiveAndEnabled()) return;
    engine_.Guard(c, "animation", [&] { driven->AnimationStep(time); });
  });
}

}  // namespace engine
