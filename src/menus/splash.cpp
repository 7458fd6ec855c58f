/*
 * Runs the scene load as a sequence that copies its progress to a slider once a frame and ends
 * when the load is done or has failed.
 */
#include "menus/splash.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/slider.h"

void Splash::Reflect(engine::TypeBuilder<Splash>& b) {
  b.Field("levelName", &Splash::levelName).Sequence("LoadNext", &Splash::LoadNext);
}

void Splash::Start() { StartSequence(LoadNext(), "LoadNext"); }

engine::Sequence Splash::LoadNext() {
  // A previous scene may have left the game paused.
  GetEngine().GetTime().SetTimeScale(1);
  // Without a slider the reference is empty and the load simply runs without a bar.
  engine::Ref<engine::Slider> bar(Owner().GetComponentInChildren<engine::Slider>());
  engine::LoadOperation op = GetEngine().Scenes().LoadSceneAsync(levelName);
  while (!op.IsDone() && !op.Failed()) {
    if (bar) bar->SetValue(op.Progress());
    co_await engine::Wait::Frame();
  }
}
