/*
 * Makes the animation enums, asset kinds, component types and systems known to the engine's
 * registries.
 */
#include "platform/anim/module_anim.h"

#include "platform/anim/animation.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/anim/ik_system.h"
#include "platform/anim/state_machine_behaviour.h"

namespace engine {

void RegisterAnimationModule() {
  // Each name is paired with its number because the values have gaps (1, 3, 4, 9) and cannot
  // follow from position.
  RegisterEnum<AnimatorParameterType>({{"float", 1}, {"int", 3}, {"bool", 4}, {"trigger", 9}});
  RegisterEnum<AnimatorConditionMode>(
      {{"if", 1}, {"ifNot", 2}, {"greater", 3}, {"less", 4}, {"equals", 6}, {"notEqual", 7}});
  RegisterEnum<AnimatorUpdateMode>({{"normal", 0}, {"unscaledTime", 2}});
  RegisterEnum<AvatarIKGoal>({{"LeftFoot", 0}, {"RightFoot", 1}, {"LeftHand", 2}, {"RightHand", 3}});
  // Repeating this is harmless: Register returns early when the kind is already there.
  AssetKinds::Get().Register<AnimationClip>();
  AssetKinds::Get().Register<AnimatorController>();
  TypeOf<Animator>();
  TypeOf<Animation>();
  TypeOf<StateMachineBehaviour>();
  SystemRegistry::Get().Add<AnimationSystem>(kOrderAnimation);
  SystemRegistry::Get().Add<IkSystem>(kOrderIk);
}

}  // namespace engine
