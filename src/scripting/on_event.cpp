#include "scripting/on_event.h"

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

void OnEvent::Reflect(engine::TypeBuilder<OnEvent>& b) {
  b.Field("start", &OnEvent::start).Field("onEnable", &OnEvent::onEnable).Field("onDisable", &OnEvent::onDisable);
}

void OnEvent::Start() { start.Invoke(); }
void OnEvent::OnEnable() { onEnable.Invoke(); }

void OnEvent::OnDisable() {
  // The scene's own teardown switches everything off; that is not a step
  // of the game, so nothing it is wired to runs (a closing panel would hand
  // back to a level that is already gone).
  const engine::Scene* scene = Owner().GetScene();
  if (scene && !scene->IsLive()) return;
  onDisable.Invoke();
}
