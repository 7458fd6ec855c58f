// A random-input soak: taps, drags, key presses and joystick pushes at
// random over the game, on the explicit clock, the same sequence for the
// same seed. It stops at the first error line in the log, or when the
// screen has taken no input for a long time (a trap for a child).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MonkeyOptions {
  uint64_t seed = 1;
  double seconds = 60;  // of play, at 60 frames a second
  std::string scene;    // where to start; empty: the first of the build list
  std::string assetsDir;
  std::string dataDir;  // empty: settings in memory
  std::string platform = "desktop";
  bool verbose = false;  // echo the log and print every action
  // Play time with presses going in and none taken (no pressed or dragged
  // object, no scene change) while the screen shows things with pointer
  // handlers: a screen that traps the child (an overlay left over the
  // buttons). Screens without any handler (they read the pointer directly)
  // are not judged.
  double stuckSeconds = 60;
  // Stay in the starting scene: never the back key, and no press that
  // lands on an object named in `avoid` (or inside one), the buttons that
  // lead out. Leaving the scene anyway is a failure. A reload of the same
  // scene (a restarted level) stays.
  bool stay = false;
  std::vector<std::string> avoid;
};

struct MonkeyResult {
  long frames = 0;
  int actions = 0;
  std::vector<std::string> scenes;    // every scene that was active, in order
  int avoided = 0;                    // presses not made: they would have left (stay)
  std::vector<std::string> failures;  // empty: it played through
  bool Passed() const { return failures.empty(); }
};

// Longest soak one command may ask for.
inline constexpr double kMaxMonkeySeconds = 24 * 3600;

MonkeyResult RunMonkey(const MonkeyOptions& options);

}  // namespace engine
