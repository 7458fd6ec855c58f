// The gameplay manager's links to level selection, sound and advertising.
// STAND-IN: the menus and ad layer are not in this build yet; these seams
// keep a process-wide selected level and do nothing for music, environment
// sounds and ads until they forward to LevelSelectionManager, SoundManager,
// SoundHandlerGameplay, CustomAdsManager and QuorvelAdsHelperClass.
#pragma once
namespace gameplay_links {

int SelectedLevelNumber();
void SetSelectedLevelNumber(int n);

void PlayMusic();
void StopMusic();
void StopEnvironmentSounds();

void ShowPauseAd();
void ShowVideoAd();

}  // namespace gameplay_links
