// doctor run: scenario scripts, headless; exit 0 only if all pass.
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "app/options.h"
#include "platform/scenario/scenario.h"

// `driver` is left as it is, which means headless; RunScenariosInWindow sets it afterwards.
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

int InOwnProcess(const std::function<int()>& body) {
  // fork copies unwritten stdio buffers. Without these flushes, text still waiting here would be
  // printed by both the parent and the child.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) {
    const int rc = body();
    std::fflush(stdout);
    std::fflush(stderr);
    // _exit skips the exit handlers and static destructors inherited from the parent. It also
    // skips the stdio flush, hence the two flushes just before it.
    _exit(rc);
  }
  int status = 0;
  // A failed fork stops at the first test, so waitpid never gets -1 as its pid. A child killed by
  // a signal fails WIFEXITED and gives -1 too. Only the low 8 bits of the status come back, so
  // `body` should keep to small codes such as 0 and 1.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int RunScenarioFiles(const engine::ScenarioOptions& o, const std::vector<std::string>& files, const char* how) {
  auto play = [&](const std::string& f) {
    engine::ScenarioRunner runner(o);
    engine::ScenarioResult r = runner.RunFile(f);
    for (const auto& m : r.failures) std::printf("%s\n", m.c_str());
    std::printf("%s: %s%s (%d commands, %d expectations, %zu failures)\n", f.c_str(), r.Passed() ? "passed" : "FAILED",
                how, r.commands, r.expectations, r.failures.size());
    return r.Passed() ? 0 : 1;
  };
  // A window's connection cannot be shared with a child, and one script
  // needs no process of its own.
  const bool apart = !o.driver && files.size() > 1;
  int failed = 0;
  for (const auto& f : files) {
    if (!apart) {
      failed += play(f);
      continue;
    }
    const int rc = InOwnProcess([&] { return play(f); });
    if (rc < 0) std::printf("%s: FAILED (its process ended abnormally)\n", f.c_str());
    // `rc` may be -1, so it is turned into 0 or 1 before adding; summed as it is, a crash would
    // cancel out a failure.
    failed += rc == 0 ? 0 : 1;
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
