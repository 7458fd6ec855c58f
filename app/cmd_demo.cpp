// doctor demo: plays every level's scenario headless and reports how each
// level ended.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/options.h"
#include "platform/scenario/scenario.h"

namespace fs = std::filesystem;

// Only the first file argument is used, as the folder to search. Returns 2 when there is nothing
// to play, 1 when a level did not play through, else 0.
int RunDemo(const CommandLine& cl) {
  std::string dir = cl.files.empty() ? std::string(DOCTOR_SOURCE_DIR) + "/tests/scenarios" : cl.files[0];
  std::vector<std::string> scripts;
  std::error_code ec;
  // With `ec` given, a folder that cannot be opened yields an empty range instead of an exception,
  // and so ends in the "no .scn scripts" message.
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".scn") scripts.push_back(e.path().string());
  if (scripts.empty()) {
    std::fprintf(stderr, "doctor demo: no .scn scripts in %s\n", dir.c_str());
    return 2;
  }
  // Directory order is unspecified; sorting keeps the report in the same order from run to run.
  std::sort(scripts.begin(), scripts.end());
  int failed = 0;
  for (const auto& s : scripts) {
    // Each level in a process of its own, as ctest plays them.
    const int rc = InOwnProcess([&] {
      engine::ScenarioRunner runner(ScenarioOptionsFrom(cl));
      engine::ScenarioResult r = runner.RunFile(s);
      std::printf("%-40s %s\n", fs::path(s).stem().c_str(),
                  r.Passed() ? "played to its end" : ("stopped: " + r.failures.front()).c_str());
      return r.Passed() ? 0 : 1;
    });
    // The child prints its own line for a pass or a stop, so the parent speaks only for a child
    // that ended abnormally. Both 1 and -1 then count as one failure.
    if (rc < 0) std::printf("%-40s stopped: its process ended abnormally\n", fs::path(s).stem().c_str());
    failed += rc == 0 ? 0 : 1;
  }
  std::printf("%zu level script(s), %d did not play through\n", scripts.size(), failed);
  return failed ? 1 : 0;
}
