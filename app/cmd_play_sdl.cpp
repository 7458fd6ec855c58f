// doctor play / doctor shot through the SDL front end.
#ifdef DOCTOR_HAVE_SDL
#include <cstdio>

#include "app/options.h"
#include "platform/scenario/scenario.h"
#include "sdl/frontend.h"
#include "sdl/window_scenario.h"

namespace {

// Shared by play and shot, so both see the same assets, data folder, platform and scene. The log
// is echoed here, unlike in the check command.
sdlfront::RunOptions Options(const CommandLine& cl) {
  sdlfront::RunOptions o;
  o.engine.assetsDir = FindAssetsDir(cl.assetsDir);
  o.engine.dataDir = cl.dataDir;
  o.engine.platform = cl.platform;
  o.engine.logFile = cl.logFile;
  o.engine.echoLog = true;
  o.scene = cl.scene;
  o.verbose = cl.verbose;
  return o;
}

}  // namespace

int RunPlay(const CommandLine& cl) { return sdlfront::PlayInWindow(Options(cl)); }

int RunScenariosInWindow(const CommandLine& cl, const std::vector<std::string>& files) {
  sdlfront::WindowScenarioDriver driver;
  // Without a working driver no script is tried, and 2 keeps this apart from the 1 of a failed
  // script.
  if (!driver.Ok()) return 2;
  engine::ScenarioOptions o = ScenarioOptionsFrom(cl);
  // A set driver also makes RunScenarioFiles play every script in this process. It is only pointed
  // to, and lives on this stack until the run returns.
  o.driver = &driver;
  return RunScenarioFiles(o, files, " in a window");
}

int RunShot(const CommandLine& cl) {
  if (cl.scene.empty() || cl.files.size() != 1) {
    std::fprintf(stderr, "doctor shot: give --scene NAME, --after SECONDS and one OUT.png\n");
    return 2;
  }
  return sdlfront::RenderShot(Options(cl), cl.after, cl.files.front());
}
#endif
