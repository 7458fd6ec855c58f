#include "clinic/level_selection.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"

void LevelSelection::Reflect(engine::TypeBuilder<LevelSelection>& b) {
  b.Field("Loading", &LevelSelection::Loading)
      .Handler("SelectLevel", &LevelSelection::SelectLevel)
      .Handler("Back", &LevelSelection::Back)
      .Sequence("Load", &LevelSelection::Load);
}

void LevelSelection::SelectLevel(const std::string& level) {
  Loading->SetActive(true);
  GetEngine().Scenes().LoadScene(level);
}

void LevelSelection::Back() { GetEngine().Scenes().LoadScene("Home"); }

engine::Sequence LevelSelection::Load() {
  co_await engine::Wait::Seconds(0);
  GetEngine().Scenes().LoadScene("Hospital");
}
