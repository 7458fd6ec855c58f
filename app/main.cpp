// doctor: the game (play), scenario runner (run), scene checker (check)
// and headless screenshots (shot).
#include <cstdio>
#include <exception>

#include "app/options.h"
#include "game/register.h"

// Returns the command's own result, or 2 for a malformed line, an unknown command or an exception
// that reached this level.
int main(int argc, char** argv) {
  CommandLine cl = ParseCommandLine(argc, argv);
  if (!cl.error.empty()) {
    std::fprintf(stderr, "doctor: %s\n", cl.error.c_str());
    PrintUsage();
    return 2;
  }
  try {
    // Comes before the dispatch so every command runs with the game's types registered, and inside
    // the try so that a throw here is reported as well.
    game::RegisterGameTypes();
    if (cl.command == "check") return RunCheck(cl);
    if (cl.command == "run") return RunScenarios(cl);
    if (cl.command == "play") return RunPlay(cl);
    if (cl.command == "shot") return RunShot(cl);
    if (cl.command == "types") return RunTypes(cl);
    if (cl.command == "demo") return RunDemo(cl);
    if (cl.command == "monkey") return RunMonkey(cl);
    if (cl.command == "help") {
      // Help that was asked for goes to stdout with 0; after a mistake the same text goes to
      // stderr with 2.
      PrintUsage(stdout);
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "doctor: %s\n", e.what());
    return 2;
  }
  std::fprintf(stderr, "doctor: unknown command '%s'\n", cl.command.c_str());
  PrintUsage();
  return 2;
}
