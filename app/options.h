// The `doctor` command line: a command, then options and files.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/scenario/scenario.h"

struct CommandLine {
  std::string command = "play";
  std::vector<std::string> files;
  std::string assetsDir;
  std::string dataDir;
  std::string platform = "desktop";
  std::string scene;
  std::string logFile;
  std::string shotsDir;  // run --window: where `shot NAME` lines save pictures
  double after = 0;
  uint64_t seed = 0;  // monkey
  bool seedGiven = false;
  double seconds = 0;              // monkey: seconds of play
  bool stay = false;               // monkey: stay in the starting scene
  int level = 0;                   // monkey: the 3D level "Gameplay" plays (1-based), 0: the first
  std::vector<std::string> avoid;  // monkey --stay: names of the buttons that lead out
  bool verbose = false;
  bool window = false;  // run: play the scripts in a window
  std::string error;    // a malformed command line
};

CommandLine ParseCommandLine(int argc, char** argv);
// --assets, else ./assets, else the source tree's assets folder.
std::string FindAssetsDir(const std::string& given);
void PrintUsage(std::FILE* to = stderr);
// The latest `doctor shot --after` (seconds of play before the picture).
inline constexpr double kMaxShotAfter = 600;

int RunCheck(const CommandLine& cl);
int RunScenarios(const CommandLine& cl);
// Scenario options from the command line (assets, data folder, platform,
// log, pictures).
engine::ScenarioOptions ScenarioOptionsFrom(const CommandLine& cl);
// Runs the scripts and prints each one's failures and outcome; 1 if any
// failed. `how` is added to the outcome (" in a window"). Headless, several
// scripts each run in a process of their own (InOwnProcess).
int RunScenarioFiles(const engine::ScenarioOptions& o, const std::vector<std::string>& files, const char* how = "");
// Runs `body` in a child process and returns its exit status, -1 when it
// could not start or ended abnormally. The game keeps a few values for the
// whole process (the selected level, the clinic's step flags), so a script
// played before must not decide how the next one starts.
int InOwnProcess(const std::function<int()>& body);
// Scenario scripts through the window's event path; 2 without a display.
int RunScenariosInWindow(const CommandLine& cl, const std::vector<std::string>& files);
int RunPlay(const CommandLine& cl);
int RunShot(const CommandLine& cl);
int RunTypes(const CommandLine& cl);
int RunDemo(const CommandLine& cl);
int RunMonkey(const CommandLine& cl);
