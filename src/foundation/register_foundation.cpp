/*
 * Passes ActiveSceneManager through TypeOf, the foundation folder's whole contribution to type
 * registration.
 */
#include "foundation/register_foundation.h"

#include "foundation/active_scene_manager.h"
#include "platform/reflect/builder.h"

namespace game {

void RegisterFoundation() {
  using engine::TypeOf;
  TypeOf<ActiveSceneManager>();
}

}  // namespace game
