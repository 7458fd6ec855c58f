#include "exams/enable_screen_space_overlay_on_disable.h"

#include "exams/modules_manager.h"

void EnableScreenSpaceOverlayOnDisable::OnDisable() {
  // While a scene is torn down the switcher or its canvas may already be
  // gone; there is no canvas left to restore then.
  ModulesManager* switcher = ModulesManager::instance.Get();
  if (switcher && switcher->hudCanvas) switcher->SwitchCanvasToOverlay();
}
