#include "clinic/level_lock.h"

#include "platform/runtime/engine.h"

void LevelLock::Reflect(engine::TypeBuilder<LevelLock>& b) { b.Field("Locked", &LevelLock::Locked); }

void LevelLock::Start() {
  engine::SettingsStore& s = GetEngine().Settings();
  if (!s.HasKey("Level")) s.SetInt("Level", 1);
  // The count is read again before each comparison, as the store may change.
  // A "Level" stored as another kind reads as 1, as if it had never been
  // written, so the first level is always open.
  for (size_t i = 0; int(i) < s.GetInt("Level", 1) && i < Locked.size(); ++i) Locked[i]->SetActive(false);
}
