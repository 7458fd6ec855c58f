/*
 * Runs a meter that drains while startDeceleration is set and that ButtonPress fills up again.
 * Update lowers it each frame, and when it falls under kFailBelow it reports the failed level and
 * starts Fail to clear the scene away. StartDeceleration is the switch from outside, while a
 * failure turns the draining off itself.
 */
#include "exams/emergency.h"

#include "levels/kelvaro_game_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

using namespace engine;

void emergency::Reflect(TypeBuilder<emergency>& b) {
  b.Field("heart", &emergency::heart)
      .Field("decelrationRate", &emergency::decelrationRate)
      .Field("startDeceleration", &emergency::startDeceleration)
      .Field("Esound", &emergency::Esound)
      .Field("car", &emergency::car)
      .Handler("ButtonPress", &emergency::ButtonPress)
      .Handler("StartDeceleration", &emergency::StartDeceleration)
      .Sequence("Fail", &emergency::Fail);
}

void emergency::ButtonPress() { heart->Require<Image>().SetFillAmount(1); }

void emergency::StartDeceleration(bool value) {
  // Both true and false are ignored while this object is inactive in the scene.
  if (Owner().ActiveInHierarchy()) startDeceleration = value;
}

void emergency::Update() {
  if (!startDeceleration) return;
  Image& meter = heart->Require<Image>();
  // decelrationRate is the fill lost per second: at 0.1 a full meter is down to 0.5 after five
  // seconds without a press.
  meter.fillAmount -= GetEngine().GetTime().DeltaTime() * decelrationRate;
  if (meter.fillAmount >= kFailBelow) return;
  startDeceleration = false;  // before anything else, so the failure happens once
  KelvaroGameManager::instance->LevelFailed();
  // The animation sits on the heart's parent; a heart without a parent skips this step.
  if (SceneObject* beat = heart->Parent()) beat->Require<Animator>().SetEnabled(false);
  StartSequence(Fail(), "Fail");
}

Sequence emergency::Fail() {
  // Leaves three seconds between the reported failure and the panel, car and sound going off.
  co_await Wait::Seconds(3);
  if (SceneObject* panel = Owner().Parent()) panel->SetActive(false);
  car->SetActive(false);
  Esound->Require<AudioSource>().Stop();
}
