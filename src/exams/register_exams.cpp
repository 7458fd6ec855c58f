/*
 * Announces the examination components and the two enums used in their fields to the engine's
 * reflection, one call for each type. A new examination component is added to this list.
 */
#include "exams/register_exams.h"

#include "exams/blood_test.h"
#include "exams/bloodpresure.h"
#include "exams/city_scane.h"
#include "exams/defib_nurse_ik_setter.h"
#include "exams/defib_nusrse_animator.h"
#include "exams/droper2.h"
#include "exams/droper2_shadow.h"
#include "exams/emergency.h"
#include "exams/enable_screen_space_overlay_on_disable.h"
#include "exams/ik_setter_script.h"
#include "exams/module_completed.h"
#include "exams/module_parent.h"
#include "exams/module_type.h"
#include "exams/modules.h"
#include "exams/modules_manager.h"
#include "exams/report_manager.h"
#include "exams/s_droper.h"
#include "exams/ui_drag_object.h"
#include "exams/waterdrop.h"
#include "exams/weight_machine.h"
#include "exams/x_ray.h"
#include "platform/reflect/builder.h"

namespace game {

void RegisterExams() {
  using engine::TypeOf;
  // Comes before ModulesManager and ModuleType, which both reflect a field of this enum. It uses
  // the same name table as ParseModules.
  engine::RegisterEnum<Modules>(ModulesNames());
  TypeOf<ModulesManager>();
  TypeOf<ModuleType>();
  TypeOf<ModuleParent>();
  TypeOf<ModuleCompleted>();
  TypeOf<EnableScreenSpaceOverlayOnDisable>();
  TypeOf<WeightMachine>();
  TypeOf<bloodpresure>();
  // Comes before UIDragObject, whose clampType field has this type. The names and numbers repeat
  // the ClampType declaration by hand, so a change there must be made here too.
  engine::RegisterEnum<UIDragObject::ClampType>({{"X", 0}, {"Y", 1}, {"XY", 2}});
  TypeOf<xRay>();
  TypeOf<UIDragObject>();
  TypeOf<ReportManager>();
  TypeOf<CityScane>();
  TypeOf<BloodTest>();
  TypeOf<Droper2>();
  TypeOf<Droper2Shadow>();
  TypeOf<SDroper>();
  TypeOf<Waterdrop>();
  TypeOf<emergency>();
  TypeOf<IKSetterScript>();
  TypeOf<DefibNurseIKSetter>();
  TypeOf<DefibNusrseAnimator>();
}

}  // namespace game
