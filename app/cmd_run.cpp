// doctor run: scenario scripts, headless; exit 0 only if all pass.
#include <cstdio>

#include "app/options.h"
#include "platform/scenario/scenario.h"

int RunScenarios(const CommandLine& cl) {
  if (cl.files.empty()) {
    std::fprintf(stderr, "doctor run: give one or more .scn files\n");
    return 2;
  }
  if (cl.window) return RunScenariosInWindow(cl, cl.files);
  engine::ScenarioOptions o;
  o.assetsDir = FindAssetsDir(cl.assetsDir);
  o.dataDir = cl.dataDir;
  o.platform = cl.platform;
  o.verbose = cl.verbose;
  o.logFile = cl.logFile;
  engine::ScenarioRunner runner(o);
  int failed = 0;
  for (const auto& f : cl.files) {
    engine::ScenarioResult r = runner.RunFile(f);
    for (const auto& m : r.failures) std::printf("%s\n", m.c_str());
    std::printf("%s: %s (%d commands, %d expectations, %zu failures)\n", f.c_str(), r.Passed() ? "passed" : "FAILED",
                r.commands, r.expectations, r.failures.size());
    failed += r.Passed() ? 0 : 1;
  }
  return failed ? 1 : 0;
}
