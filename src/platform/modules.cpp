/*
 * Runs the registration function of each engine module in a fixed order, core first. A static flag
 * keeps it to one pass per process, so later calls return at once and nothing is registered twice.
 */
#include "platform/modules.h"

#include "platform/ads/module_ads.h"
#include "platform/anim/module_anim.h"
#include "platform/audio/module_audio.h"
#include "platform/character/module_character.h"
#include "platform/joystick/module_joystick.h"
#include "platform/navigation/module_navigation.h"
#include "platform/packages/module_packages.h"
#include "platform/physics/module_physics.h"
#include "platform/render/module_render.h"
#include "platform/runtime/module_runtime.h"
#include "platform/tween/module_tween.h"
#include "platform/ui/module_ui.h"

namespace engine {

void RegisterPlatformModules() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a call made from inside one of them would return instead of
  // starting the list again.
  done = true;
  RegisterCoreModule();
  RegisterRenderModule();
  RegisterUiModule();
  RegisterPhysicsModule();
  RegisterAnimationModule();
  RegisterTweenModule();
  RegisterAudioModule();
  RegisterAdsModule();
  RegisterPackagesModule();
  RegisterJoystickModule();
  RegisterCharacterModule();
  RegisterNavigationModule();
}

}  // namespace engine
