/*
 * Start hides the levels in the list, then shows the one LevelIndex picks.
 */
#include "clinic/level_manager.h"

int LevelManager::LevelIndex = 0;

void LevelManager::Reflect(engine::TypeBuilder<LevelManager>& b) { b.Field("levels", &LevelManager::levels); }

void LevelManager::Start() {
  if (LevelIndex <= 0) LevelIndex = 1;
  for (auto& l : levels) l->SetActive(false);
  // Number 1 shows levels[0]; at() throws if the list is too short, an empty one included.
  levels.at(size_t(LevelIndex - 1))->SetActive(true);
}
