/*
 * Runs the platform's registration first and then one call per game folder, so that scene data can
 * refer to the component types by name.
 */
#include "game/register.h"

#include "ads/register_ads.h"
#include "clinic/register_clinic.h"
#include "dialogue/register_dialogue.h"
#include "exams/register_exams.h"
#include "foundation/register_foundation.h"
#include "levels/register_levels.h"
#include "marine/register_marine.h"
#include "menus/register_menus.h"
#include "platform/modules.h"
#include "scripting/register_scripting.h"
#include "vehicle/register_vehicle.h"

namespace game {

void RegisterGameTypes() {
  // Raised before the registration calls rather than after them, so a repeated or nested call
  // returns at once.
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterPlatformModules();
  // One call per game folder, in the order of the subsystems.
  RegisterFoundation();
  RegisterLevels();
  RegisterExams();
  RegisterClinic();
  RegisterMenus();
  RegisterDialogue();
  RegisterAds();
  RegisterScripting();
  RegisterVehicle();
  RegisterMarine();
}

}  // namespace game
