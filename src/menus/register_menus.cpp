/*
 * Passes each menu component type to TypeOf, then adds the SoundSettings system, which belongs to
 * no scene object, to the system registry.
 */
#include "menus/register_menus.h"

#include "menus/create_audio_listener.h"
#include "menus/generic_audio_controller.h"
#include "menus/level_selection_manager.h"
#include "menus/main_menu_manager.h"
#include "menus/parental_gate.h"
#include "menus/parental_gate_panel.h"
#include "menus/scene_link.h"
#include "menus/selection_manager.h"
#include "menus/sound_handler_gameplay.h"
#include "menus/sound_manager.h"
#include "menus/sound_settings.h"
#include "menus/sound_switch.h"
#include "menus/splash.h"
#include "menus/splash_screen.h"
#include "menus/spoken_line.h"
#include "menus/worn_look.h"
#include "platform/core/system.h"
#include "platform/reflect/builder.h"

namespace game {

void RegisterMenus() {
  using engine::TypeOf;
  // The results of these calls are dropped: they are made for their effect on the engine's type
  // information alone. A new menu component needs its header included above and its own line in
  // this list, as nothing here finds types by itself.
  TypeOf<Splash>();
  TypeOf<SplashScreen>();
  TypeOf<MainMenuManager>();
  TypeOf<LevelSelectionManager>();
  TypeOf<SceneLink>();
  TypeOf<SoundManager>();
  TypeOf<SoundHandlerGameplay>();
  TypeOf<GenericAudioController>();
  TypeOf<CreateAudioListener>();
  TypeOf<SelectionManager>();
  TypeOf<WornLook>();
  TypeOf<ParentalGatePanel>();
  TypeOf<ParentalGate>();
  TypeOf<SpokenLine>();
  TypeOf<SoundSwitch>();
  // The sound switches and the music's ducking apply in every scene.
  engine::SystemRegistry::Get().Add<SoundSettings>(engine::GameSystemOrder(0));
}

}  // namespace game
