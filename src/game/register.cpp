#include "game/register.h"

#include "clinic/register_clinic.h"
#include "platform/modules.h"
#include "scripting/register_scripting.h"

namespace game {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterPlatformModules();
  RegisterClinicTypes();
  RegisterScriptingTypes();
}

}  // namespace game
