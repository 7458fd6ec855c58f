/*
 * Polls the consent manager each frame and turns its progress into the bar's visibility and fill.
 */
#include "ads/startup_progress.h"

#include "platform/scene/scene_object.h"

void StartupProgress::Reflect(engine::TypeBuilder<StartupProgress>& b) {
  b.Field("consent", &StartupProgress::consent)
      .Field("bar", &StartupProgress::bar)
      .Field("fill", &StartupProgress::fill);
}

void StartupProgress::Update() {
  const UserConsentManager* c = consent.Get();
  // A missing manager counts as -1, which hides the bar and leaves the fill as it was.
  const float progress = c ? c->ProgressToNextScene() : -1;
  if (engine::SceneObject* b = bar.Get(); b && b->ActiveSelf() != (progress >= 0)) b->SetActive(progress >= 0);
  if (engine::Image* f = fill.Get(); f && progress >= 0) f->fillAmount = progress;
}
