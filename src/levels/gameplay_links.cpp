#include "levels/gameplay_links.h"

namespace {
int g_selectedLevel = 0;  // stands in for the level selection's static
}

int gameplay_links::SelectedLevelNumber() { return g_selectedLevel; }
void gameplay_links::SetSelectedLevelNumber(int n) { g_selectedLevel = n; }

void gameplay_links::PlayMusic() {}
void gameplay_links::StopMusic() {}
void gameplay_links::StopEnvironmentSounds() {}
void gameplay_links::ShowPauseAd() {}
void gameplay_links::ShowVideoAd() {}
