/*
 * The back key toggles the exit panel, while the button handlers load a scene, open a link or
 * quit. Both the key and No flip ischeck, which decides what the next key press does.
 */
#include "clinic/mainmenu.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"

void Mainmenu::Reflect(engine::TypeBuilder<Mainmenu>& b) {
  b.Field("Rate", &Mainmenu::Rate)
      .Field("Moregames", &Mainmenu::Moregames)
      .Field("ExitPanel", &Mainmenu::ExitPanel)
      .Handler("Play", &Mainmenu::Play)
      .Handler("RateUs", &Mainmenu::RateUs)
      .Handler("MoreGame", &Mainmenu::MoreGame)
      .Handler("Yes", &Mainmenu::Yes)
      .Handler("No", &Mainmenu::No)
      .Handler("Exit", &Mainmenu::Exit);
}

void Mainmenu::Update() {
  if (!GetEngine().GetInput().GetKeyDown(engine::kBackKey)) return;
  // Starting from false, the first press opens the panel and the second closes it.
  ischeck = !ischeck;
  ExitPanel->SetActive(ischeck);
}

void Mainmenu::Play() { GetEngine().Scenes().LoadScene("LevelSelection"); }
void Mainmenu::RateUs() { GetEngine().App().OpenURL(Rate); }
void Mainmenu::MoreGame() { GetEngine().App().OpenURL(Moregames); }
void Mainmenu::Yes() { GetEngine().App().Quit(); }

void Mainmenu::No() {
  // After the key opened the panel this goes from true to false, so the next press opens it again.
  ischeck = !ischeck;
  ExitPanel->SetActive(false);
}

void Mainmenu::Exit() {}
