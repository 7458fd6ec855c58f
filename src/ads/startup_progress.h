// The start-up screen's bar: it fills from the start of the wait to the
// moment the next scene loads, so the screen never stands still, and is
// hidden while the consent question waits for a grown-up's answer.
#pragma once
#include "ads/user_consent_manager.h"
#include "platform/reflect/builder.h"
#include "platform/ui/image.h"

class StartupProgress : public engine::Component {
  ENGINE_COMPONENT(StartupProgress, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<StartupProgress>& b);

  engine::Ref<UserConsentManager> consent;
  engine::Ref<engine::SceneObject> bar;  // shown while the next scene is on its way
  engine::Ref<engine::Image> fill;       // a filled image: its fill amount is the progress

  void Update() override;
};
