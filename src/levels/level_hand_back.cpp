/*
 * OnEnable runs the complete hand-back before it switches its own object off. The roots are closed
 * before the level is looked up, so a hand-back that ends in a logged error still leaves them
 * closed.
 */
#include "levels/level_hand_back.h"

#include "foundation/active_scene_manager.h"
#include "foundation/singleton_rules.h"
#include "levels/custom_scene_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void LevelHandBack::Reflect(TypeBuilder<LevelHandBack>& b) {
  b.Field("customEvent", &LevelHandBack::customEvent)
      .Field("closeObjects", &LevelHandBack::closeObjects)
      .Handler("HandBack", &LevelHandBack::HandBack);
}

void LevelHandBack::OnEnable() {
  HandBack();
  Owner().SetActive(false);
}

void LevelHandBack::HandBack() {
  for (auto& o : closeObjects)
    if (o) o->SetActive(false);
  CustomSceneManager* level = nullptr;
  // The current scene script may be of another type; the cast then gives null and ends in the same
  // error as having no manager.
  if (singleton::IsRegistered(ActiveSceneManager::instance))
    level = dynamic_cast<CustomSceneManager*>(ActiveSceneManager::instance->currentScene.Get());
  if (!level || level->IsDestroyPending()) {
    Log::Error("LevelHandBack on " + Owner().Path() + ": no level is being played to hand back to");
    return;
  }
  // The index comes from scene data, so it is checked before use: with three events, 0 to 2 pass,
  // while -1 and 3 are logged.
  if (customEvent < 0 || customEvent >= int(level->customEvents.size())) {
    Log::Error("LevelHandBack on " + Owner().Path() + ": the level on " + level->Owner().Path() +
               " has no custom event " + std::to_string(customEvent));
    return;
  }
  level->InvokeCustomEvent(customEvent);
}
