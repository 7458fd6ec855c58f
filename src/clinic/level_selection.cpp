#include "clinic/level_selection.h"

#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"

void LevelSelection::Reflect(engine::TypeBuilder<LevelSelection>& b) {
  b.Field("Loading", &LevelSelection::Loading)
      .Handler("SelectLevel", &LevelSelection::SelectLevel)
      .SceneNameArg()
      .Handler("Back", &LevelSelection::Back)
      .Sequence("Load", &LevelSelection::Load);
}

void LevelSelection::SelectLevel(const std::string& level) {
  Loading->SetActive(true);
  GetEngine().Scenes().LoadScene(level);
  // A level that loads ends this screen at the end of the frame. One that
  // cannot (not in the build list, a broken file) leaves the screen here
  // with its error line; the overlay must not then cover it for good.
  StartSequence(TakeDownOverlay(level), "TakeDownOverlay");
}

engine::Sequence LevelSelection::TakeDownOverlay(std::string level) {
  co_await engine::Wait::Frame();
  if (GetEngine().Scenes().LoadPending())
    co_await engine::Wait::Until([this] { return !GetEngine().Scenes().LoadPending(); });
  Loading->SetActive(false);
  engine::Log::Error("Level \"" + level + "\" did not load; the loading overlay was taken down");
}

void LevelSelection::Back() { GetEngine().Scenes().LoadScene("Home"); }

engine::Sequence LevelSelection::Load() {
  co_await engine::Wait::Seconds(0);
  GetEngine().Scenes().LoadScene("Hospital");
}
