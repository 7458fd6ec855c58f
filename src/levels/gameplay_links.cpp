#include "levels/gameplay_links.h"

#include "platform/runtime/engine.h"

namespace {
int g_selectedLevel = 0;  // stands in for the level selection's static
}

int gameplay_links::SelectedLevelNumber() { return g_selectedLevel; }
void gameplay_links::SetSelectedLevelNumber(int n) { g_selectedLevel = n; }

int gameplay_links::UnlockedLevels(engine::Engine& e) { return e.Settings().GetInt("UnlockedLevels", 1); }
void gameplay_links::SetUnlockedLevels(engine::Engine& e, int n) { e.Settings().SetInt("UnlockedLevels", n); }
int gameplay_links::RatingCount(engine::Engine& e) { return e.Settings().GetInt("RatingCount", 0); }
void gameplay_links::SetRatingCount(engine::Engine& e, int n) { e.Settings().SetInt("RatingCount", n); }

void gameplay_links::PlayMusic() {}
void gameplay_links::StopMusic() {}
void gameplay_links::StopEnvironmentSounds() {}
void gameplay_links::ShowPauseAd() {}
void gameplay_links::ShowVideoAd() {}
void gameplay_links::SetCurrentScene(CustomSceneManager*) {}
