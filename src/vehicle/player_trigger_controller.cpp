/*
 * Counts pickups as the vehicle drives into them. Start takes the goal from the number of children
 * under the path, and each contact whose object name contains the set text goes through
 * GarbageTriggered, which moves the slider on and switches the pickup off.
 */
#include "vehicle/player_trigger_controller.h"

#include "levels/slider_and_message_manager.h"
#include "menus/sound_manager.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace engine;

void PlayerTriggerController::Reflect(TypeBuilder<PlayerTriggerController>& b) {
  b.Field("garbageTriggername", &PlayerTriggerController::garbageTriggername)
      .Field("triggerSound", &PlayerTriggerController::triggerSound)
      .Field("garbagePath", &PlayerTriggerController::garbagePath)
      .Field("eventToInvoke", &PlayerTriggerController::eventToInvoke);
}

void PlayerTriggerController::Start() {
  garbageCount = int(garbagePath->ChildCount());
  triggerCount = 0;
  progressSlider = SliderAndMessageManager::instance->fillSlider;
  // One pickup is worth one slider unit: with 8 children the third pickup sets it to 3 of 8.
  progressSlider->maxValue = float(garbageCount);
  progressSlider->SetValue(0);
}

void PlayerTriggerController::OnTriggerEnter(Collider& other) {
  if (other.Owner().Name().find(garbageTriggername) == std::string::npos) return;
  Log::Info("ok");
  // A scene without the sound manager still counts the pickup.
  if (SoundManager::instance) SoundManager::instance->PlaySingle(triggerSound.Get());
  GarbageTriggered(other);
}

void PlayerTriggerController::GarbageTriggered(Collider& other) {
  ++triggerCount;
  // Equality makes the event fire on the completing pickup alone; its listeners run before the
  // slider takes its last step.
  if (triggerCount == garbageCount) eventToInvoke.Invoke();
  progressSlider->SetValue(progressSlider->Value() + 1);
  other.Owner().SetActive(false);
}
