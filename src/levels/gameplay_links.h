// The gameplay manager's links to the menus, the player record, sound and
// advertising. STAND-IN: these forward to the classes of those folders once
// they exist; until then they keep the same behaviour on the engine's own
// services (settings store keys, a process-wide selected level).
#pragma once
#include <string>

namespace engine {
class Engine;
class Object;
}  // namespace engine

class CustomSceneManager;

namespace gameplay_links {

int SelectedLevelNumber();
void SetSelectedLevelNumber(int n);

int UnlockedLevels(engine::Engine& e);
void SetUnlockedLevels(engine::Engine& e, int n);
int RatingCount(engine::Engine& e);
void SetRatingCount(engine::Engine& e, int n);

void PlayMusic();
void StopMusic();
void StopEnvironmentSounds();

void ShowPauseAd();
void ShowVideoAd();

void SetCurrentScene(CustomSceneManager* script);

}  // namespace gameplay_links
