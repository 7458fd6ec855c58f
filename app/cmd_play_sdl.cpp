// doctor play / doctor shot through the SDL front end.
#ifdef DOCTOR_HAVE_SDL
#include <cstdio>

#include "app/options.h"
#include "platform/scenario/scenario.h"
#include "sdl/frontend.h"
#include "sdl/window_scenario.h"

namespace {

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
  if (!driver.Ok()) return 2;
  engine::ScenarioOptions o;
  o.assetsDir = FindAssetsDir(cl.assetsDir);
  o.dataDir = cl.dataDir;
  o.platform = cl.platform;
  o.verbose = cl.verbose;
  o.logFile = cl.logFile;
  o.driver = &driver;
  o.shotsDir = cl.shotsDir;
  engine::ScenarioRunner runner(o);
  int failed = 0;
  for (const auto& f : files) {
    engine::ScenarioResult r = runner.RunFile(f);
    for (const auto& m : r.failures) std::printf("%s\n", m.c_str());
    std::printf("%s: %s in a window (%d commands, %d expectations, %zu failures)\n", f.c_str(),
                r.Passed() ? "passed" : "FAILED", r.commands, r.expectations, r.failures.size());
    failed += r.Passed() ? 0 : 1;
  }
  return failed ? 1 : 0;
}

int RunShot(const CommandLine& cl) {
  if (cl.scene.empty() || cl.files.size() != 1) {
    std::fprintf(stderr, "doctor shot: give --scene NAME, --after SECONDS and one OUT.png\n");
    return 2;
  }
  return sdlfront::RenderShot(Options(cl), cl.after, cl.files.front());
}
#endif
