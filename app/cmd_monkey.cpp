// doctor monkey: random taps, drags, keys and stick pushes over the game,
// headless and on the explicit clock; exit 1 at the first error line or a
// screen that takes no input.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "menus/level_selection_manager.h"
#include "platform/scenario/monkey.h"

int RunMonkey(const CommandLine& cl) {
  if (!cl.seedGiven || cl.seconds <= 0) {
    std::fprintf(stderr, "doctor monkey: give --seed N and --seconds S\n");
    return 2;
  }
  // As if chosen in the level selection (the gameplay manager keeps it in
  // range).
  if (cl.level > 0) LevelSelectionManager::selectedLevelNumber = cl.level - 1;
  engine::MonkeyOptions o;
  o.seed = cl.seed;
  o.seconds = cl.seconds;
  o.scene = cl.scene;
  o.assetsDir = FindAssetsDir(cl.assetsDir);
  o.dataDir = cl.dataDir;
  o.platform = cl.platform;
  o.verbose = cl.verbose;
  o.stay = cl.stay;
  // The game's ways out of a scene: its menu and back buttons.
  o.avoid = cl.avoid.empty() ? std::vector<std::string>{"Menu", "Back", "BackButton"} : cl.avoid;
  engine::MonkeyResult r = engine::RunMonkey(o);
  for (const auto& f : r.failures) std::printf("%s\n", f.c_str());
  std::string scenes;
  for (const auto& s : r.scenes) scenes += (scenes.empty() ? "" : " > ") + s;
  std::printf("monkey seed %llu: %s after %d actions, %ld frames (%s)", static_cast<unsigned long long>(cl.seed),
              r.Passed() ? "passed" : "FAILED", r.actions, r.frames, scenes.c_str());
  if (cl.stay) std::printf(", %d presses left out", r.avoided);
  std::printf("\n");
  return r.Passed() ? 0 : 1;
}
