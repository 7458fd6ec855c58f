/*
 * Silences the menu music on entry where asked to, and loads scenes by name for buttons.
 */
#include "menus/scene_link.h"

#include "foundation/singleton_rules.h"
#include "menus/sound_manager.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"

void SceneLink::Reflect(engine::TypeBuilder<SceneLink>& b) {
  b.Field("stopMenuMusic", &SceneLink::stopMenuMusic).Handler("Load", &SceneLink::Load);
}

void SceneLink::Start() {
  if (!stopMenuMusic || !singleton::IsRegistered(SoundManager::instance)) return;
  if (auto* music = SoundManager::instance->musicSource.Get()) music->Stop();
}

void SceneLink::Load(const std::string& sceneName) {
  // Resets the scale before loading, so a slowed or stopped clock is not carried into the next
  // scene.
  GetEngine().GetTime().SetTimeScale(1);
  GetEngine().Scenes().LoadScene(sceneName);
}
