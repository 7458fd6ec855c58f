#include "platform/anim/module_anim.h"

namespace engine {

void RegisterAnimationModule() {}

}  // namespace engine
