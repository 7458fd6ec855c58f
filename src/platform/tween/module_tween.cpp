#include "platform/tween/module_tween.h"

namespace engine {

void RegisterTweenModule() {}

}  // namespace engine
