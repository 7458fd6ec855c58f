/*
 * Fills the engine's type table with the clinic's component classes. RegisterClinic names each
 * class through engine::TypeOf and uses no result, so the calls matter only for their side effect.
 * It finishes by calling RegisterClinicLateSteps, so one call from outside covers both lists.
 */
#include "clinic/register_clinic.h"

#include "clinic/auto_destroy.h"
#include "clinic/brushes_animation.h"
#include "clinic/change_tag.h"
#include "clinic/disabl_properties.h"
#include "clinic/drag_handeler.h"
#include "clinic/draging.h"
#include "clinic/level_lock.h"
#include "clinic/level_manager.h"
#include "clinic/level_selection.h"
#include "clinic/mainmenu.h"
#include "clinic/next_tool.h"
#include "clinic/patient_face.h"
#include "clinic/pointer_check.h"
#include "clinic/register_clinic_late_steps.h"
#include "clinic/remove_dust.h"
#include "clinic/reset_pos.h"
#include "clinic/step_cheer.h"
#include "clinic/tool_controller.h"
#include "clinic/tool_drage.h"
#include "clinic/tool_pointer_active.h"
#include "clinic/ui_manager.h"
#include "clinic/yello_teeth_check.h"
#include "clinic/yellow_tooth_check.h"

namespace game {

void RegisterClinic() {
  using engine::TypeOf;
  TypeOf<UIManager>();
  TypeOf<LevelManager>();
  TypeOf<LevelLock>();
  TypeOf<LevelSelection>();
  TypeOf<Mainmenu>();
  TypeOf<ToolController>();
  TypeOf<ToolDrage>();
  TypeOf<Draging>();
  TypeOf<DragHandeler>();
  TypeOf<ToolPointerActive>();
  TypeOf<resetPos>();
  TypeOf<autoDestroy>();
  TypeOf<PointerCheck>();
  TypeOf<DisablProperties>();
  TypeOf<ChangeTag>();
  TypeOf<yelloTeethCheck>();
  TypeOf<nextTool>();
  TypeOf<YellowToothCheck>();
  TypeOf<BrushesAnimation>();
  TypeOf<RemoveDust>();
  TypeOf<PatientFace>();
  TypeOf<StepCheer>();
  // The late list is kept in its own function in the global namespace, unlike this one; the
  // unqualified name is found by lookup from game outwards. Without this call the tray, injection,
  // new-tooth and braces components would be left out of this pass.
  RegisterClinicLateSteps();
}

}  // namespace game
