/*
 * Steps one label through fixed texts from a single sequence, and asks for the next scene between
 * the third text and the fourth.
 */
#include "menus/splash_screen.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"

void SplashScreen::Reflect(engine::TypeBuilder<SplashScreen>& b) {
  b.Field("timepassStrings", &SplashScreen::timepassStrings)
      .Field("waitBeforeNextScene", &SplashScreen::waitBeforeNextScene)
      .Field("nextSceneName", &SplashScreen::nextSceneName)
      .Sequence("Run", &SplashScreen::Run);
}

void SplashScreen::Start() { StartSequence(Run(), "Run"); }

engine::Sequence SplashScreen::Run() {
  GetEngine().GetTime().SetTimeScale(1);
  // The default of 4 seconds gives each text about 1.33 seconds.
  const float third = waitBeforeNextScene / 3;
  timepassStrings->SetText("ANALYZING CITY");
  co_await engine::Wait::Seconds(third);
  timepassStrings->SetText("GETTING WORKERS READY");
  co_await engine::Wait::Seconds(third);
  timepassStrings->SetText("STARTING TRUCK");
  co_await engine::Wait::Seconds(third);
  // The load is not awaited, so the last text is set right after it has been requested.
  GetEngine().Scenes().LoadSceneAsync(nextSceneName);
  timepassStrings->SetText("CLEANING  STARTS");
  co_await engine::Wait::Seconds(1);
}
