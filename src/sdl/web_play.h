// The game in a browser page: the same engine step and drawing as the
// desktop window, driven by the browser's frame callback instead of a loop.
#pragma once
#ifdef __EMSCRIPTEN__
#include "sdl/frontend.h"

namespace sdlfront {

struct PageOptions {
  RunOptions run;
  // Info lines to the console too (the page address has ?verbose).
  bool verbose = false;
  // The scene the exit question's Yes returns to (a page cannot close itself).
  std::string menuScene = "MainMenu";
};

// Opens the canvas's window and starts the frame callback; returns at once
// (the browser calls the frames). 2 when there is no WebGL 2.
int PlayInPage(const PageOptions& o);

// The browser's back action: the game's back key, pressed and released.
void PressBack();

}  // namespace sdlfront
#endif
