#include "clinic/register_clinic.h"

#include "clinic/level_lock.h"
#include "clinic/level_manager.h"
#include "clinic/level_selection.h"
#include "clinic/mainmenu.h"
#include "clinic/tool_controller.h"
#include "clinic/ui_manager.h"

void RegisterClinicTypes() {
  using engine::TypeOf;
  TypeOf<UIManager>();
  TypeOf<LevelManager>();
  TypeOf<LevelLock>();
  TypeOf<LevelSelection>();
  TypeOf<Mainmenu>();
  TypeOf<ToolController>();
}
