/*
 * Second half of the clinic's type list, reached from the end of RegisterClinic. Again the TypeOf
 * calls are made for their side effect alone, so a component class added to these steps needs a
 * line of its own here.
 */
#include "clinic/register_clinic_late_steps.h"

#include "clinic/braces_drag.h"
#include "clinic/braces_ruber_drage.h"
#include "clinic/braces_tray_empty.h"
#include "clinic/injection_swipe.h"
#include "clinic/new_teeth_colider.h"
#include "clinic/new_tooth_place.h"
#include "clinic/ruber_tray_empty.h"
#include "clinic/tray_back_trigger.h"
#include "clinic/tray_trigger.h"
#include "clinic/tube.h"

void RegisterClinicLateSteps() {
  using engine::TypeOf;
  TypeOf<InjectionSwipe>();
  TypeOf<TrayTrigger>();
  TypeOf<NewTeethColider>();
  TypeOf<NewToothPlace>();
  TypeOf<Tube>();
  TypeOf<BracesDrag>();
  TypeOf<BracesRuberDrage>();
  TypeOf<BracesTrayEmpty>();
  TypeOf<RuberTrayEmpty>();
  TypeOf<TrayBackTrigger>();
}
