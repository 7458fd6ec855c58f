/*
 * Gives the easing curves their names and adds the Tweens system to the registry at its place in
 * the order.
 */
#include "platform/tween/module_tween.h"

#include "platform/core/system.h"
#include "platform/reflect/field_traits.h"
#include "platform/tween/easing.h"
#include "platform/tween/tweens.h"

namespace engine {

void RegisterTweenModule() {
  // Each number must equal its enumerator's position in Ease, so reordering the enum means
  // changing this table too.
  RegisterEnum<Ease>({{"linear", 0},
                      {"inQuad", 1},
                      {"outQuad", 2},
                      {"inOutQuad", 3},
                      {"inCubic", 4},
                      {"outCubic", 5},
                      {"inOutCubic", 6},
                      {"inOutSine", 7},
                      {"outBack", 8}});
  SystemRegistry::Get().Add<Tweens>(kOrderTween);
}

}  // namespace engine
