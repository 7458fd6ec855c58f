// doctor demo: plays every level's scenario headless and reports how each
// level ended.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "app/options.h"
#include "platform/scenario/scenario.h"

namespace fs = std::filesystem;

int RunDemo(const CommandLine& cl) {
  std::string dir = cl.files.empty() ? std::string(DOCTOR_SOURCE_DIR) + "/tests/scenarios" : cl.files[0];
  std::vector<std::string> scripts;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".scn") scripts.push_back(e.path().string());
  if (scripts.empty()) {
    std::fprintf(stderr, "doctor demo: no .scn scripts in %s\n", dir.c_str());
    return 2;
  }
  std::sort(scripts.begin(), scripts.end());
  int failed = 0;
  for (const auto& s : scripts) {
    // Each level in a process of its own, as ctest plays them: the game
    // keeps a few values for the whole process (the selected level, the
    // clinic's step flags), and a level played before must not choose
    // which level the next one starts.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
      engine::ScenarioRunner runner(ScenarioOptionsFrom(cl));
      engine::ScenarioResult r = runner.RunFile(s);
      std::printf("%-40s %s\n", fs::path(s).stem().c_str(),
                  r.Passed() ? "played to its end" : ("stopped: " + r.failures.front()).c_str());
      std::fflush(stdout);
      std::fflush(stderr);
      _exit(r.Passed() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
      std::printf("%-40s stopped: %s\n", fs::path(s).stem().c_str(),
                  child < 0 ? "could not start a process for it" : "its process ended abnormally");
      ++failed;
      continue;
    }
    failed += WEXITSTATUS(status) == 0 ? 0 : 1;
  }
  std::printf("%zu level script(s), %d did not play through\n", scripts.size(), failed);
  return failed ? 1 : 0;
}
