// The game in a browser page (the `web` preset): no command line; the page
// address says whether info lines go to the console (?verbose). Only the
// browser build compiles it (cmake/web_targets.cmake).
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

#include "game/register.h"
#include "sdl/web_play.h"

EM_JS(int, doctor_page_verbose, (), { return new URLSearchParams(location.search).has("verbose") ? 1 : 0; });

// The browser's back action (web/pre.js, on leaving the page's history entry).
extern "C" EMSCRIPTEN_KEEPALIVE void doctor_back() { sdlfront::PressBack(); }

int main() {
  game::RegisterGameTypes();
  // The package's folders (cmake/web_targets.cmake) and the settings
  // folder kept in IndexedDB (web/pre.js).
  setenv("DOCTOR_FONT_DIR", "/fonts", 1);
  sdlfront::PageOptions o;
  o.run.engine.assetsDir = "/assets";
  o.run.engine.dataDir = "/data";
  o.verbose = doctor_page_verbose() != 0;
  return sdlfront::PlayInPage(o);
}
#endif
