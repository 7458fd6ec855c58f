/*
 * Registers the module's components by calling TypeOf for each type in turn: the controller, the
 * camera and the occluder fade.
 */
#include "platform/character/module_character.h"

#include "platform/character/character_controller.h"
#include "platform/character/follow_camera.h"
#include "platform/character/occluder_fade.h"
#include "platform/reflect/builder.h"

namespace engine {

void RegisterCharacterModule() {
  TypeOf<CharacterController>();
  TypeOf<FollowCamera>();
  TypeOf<OccluderFade>();
}

}  // namespace engine
