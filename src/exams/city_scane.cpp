/*
 * Fills the scan bar while a press flag is set and runs the animator on the component's own object
 * for the same span. A release with a full bar starts the closing sequence and locks the report
 * through the shared ReportManager, which must be registered by then.
 */
#include "exams/city_scane.h"

#include "exams/module_root.h"
#include "exams/report_manager.h"
#include "platform/anim/animator.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void CityScane::Reflect(TypeBuilder<CityScane>& b) {
  b.Field("Bar", &CityScane::Bar)
      .Field("Notification_txt", &CityScane::Notification_txt)
      .Field("hand", &CityScane::hand)
      .Field("fullSeconds", &CityScane::fullSeconds)
      .Handler("CityScnner_Down", &CityScane::CityScnner_Down)
      .Handler("CityScanner_Up", &CityScane::CityScanner_Up)
      .Sequence("Close", &CityScane::Close);
}

// With the default 6 seconds, holding for 1.5 seconds adds a quarter of the bar.
void CityScane::Update() {
  // No hold at all (0 s or less) fills the bar at the first held frame.
  if (ischeck) Bar->fillAmount += fullSeconds > 0 ? GetEngine().GetTime().DeltaTime() / fullSeconds : 1.0f;
}

void CityScane::CityScnner_Down() {
  ischeck = true;
  Owner().Require<Animator>().SetEnabled(true);
  hand->SetActive(false);
}

void CityScane::CityScanner_Up() {
  ischeck = false;
  Owner().Require<Animator>().SetEnabled(false);
  // The comparison is exact, so a bar at 0.99 still counts as an early release.
  if (Bar->fillAmount != 1) {
    hand->SetActive(true);
    return;
  }
  StartSequence(Close(), "Close");
  Notification_txt->SetText("Complete");
  ReportManager::instance->SetAllFieldsUnInteractable();
}

// The waits add up to 3.5 seconds before the module root goes off.
Sequence CityScane::Close() {
  co_await Wait::Seconds(3);
  co_await Wait::Seconds(0.5);
  game::ModuleRootOf(*this).SetActive(false);
}
