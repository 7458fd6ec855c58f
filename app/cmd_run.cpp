// doctor run: scenario scripts, headless; exit 0 only if all pass.
#include <cstdio>

#include "app/options.h"
#include "platform/scenario/scenario.h"

engine::ScenarioOptions ScenarioOptionsFrom(const CommandLine& cl) {
  engine::ScenarioOptions o;
  o.assetsDir = FindAssetsDir(cl.assetsDir);
  o.dataDir = cl.dataDir;
  o.platform = cl.platform;
  o.verbose = cl.verbose;
  o.logFile = cl.logFile;
  o.shotsDir = cl.shotsDir;
  return o;
}

int RunScenarioFiles(const engine::ScenarioOptions& o, const std::vector<std::string>& files, const char* how) {
  engine::ScenarioRunner runner(o);
  int failed = 0;
  for (const auto& f : files) {
    engine::ScenarioResult r = runner.RunFile(f);
    for (const auto& m : r.failures) std::printf("%s\n", m.c_str());
    std::printf("%s: %s%s (%d commands, %d expectations, %zu failures)\n", f.c_str(), r.Passed() ? "passed" : "FAILED",
                how, r.commands, r.expectations, r.failures.size());
    failed += r.Passed() ? 0 : 1;
  }
  return failed ? 1 : 0;
}

int RunScenarios(const CommandLine& cl) {
  if (cl.files.empty()) {
    std::fprintf(stderr, "doctor run: give one or more .scn files\n");
    return 2;
  }
  if (cl.window) return RunScenariosInWindow(cl, cl.files);
  return RunScenarioFiles(ScenarioOptionsFrom(cl), cl.files);
}
