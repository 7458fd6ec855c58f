/*
 * Turns the argument list into a CommandLine in one pass from left to right, and holds the usage
 * text and the search for the assets folder. Parsing prints nothing and does not judge the command
 * word. The first malformed option stops it with a message in `error`, which the caller must test
 * before relying on the other fields.
 */
#include "app/options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/scenario/monkey.h"

namespace fs = std::filesystem;

// The text is itself the format string, so a literal percent sign must be doubled. The 600 for
// shot repeats kMaxShotAfter by hand; change both together.
void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage:\n"
               "  doctor [play] [--scene NAME]            the game in a window\n"
               "  doctor run [--window [--shots DIR]] FILE.scn...  scenario scripts, headless or in a window\n"
               "  doctor check FILE.json...               validate scene and asset files\n"
               "  doctor shot --scene NAME --after SECONDS OUT.png   SECONDS from 0 to 600\n"
               "  doctor demo [DIR]                       play every level headless, report each\n"
               "  doctor types                            the scene reference (Markdown)\n"
               "  doctor monkey --seed N --seconds S [--scene NAME] [--level N] [--stay [--avoid NAME,...]]\n"
               "                                          random taps, drags, keys and stick\n"
               "  doctor help | --help | -h                this text\n"
               "options: --assets DIR  --data-dir DIR  --platform android|desktop  --log FILE  --verbose\n");
}

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine cl;
  int i = 1;
  // Only the first argument can be the command. In `doctor --verbose check a.json` the command
  // stays "play", and "check" and "a.json" both become files.
  if (i < argc && argv[i][0] != '-') cl.command = argv[i++];
  for (; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like, so `--scene --stay` names a scene "--stay".
    // With none left it sets the error and leaves `out` as it was.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        cl.error = a + " needs a value";
        return;
      }
      out = argv[++i];
    };
    if (a == "--assets") value(cl.assetsDir);
    else if (a == "--data-dir") value(cl.dataDir);
    else if (a == "--platform") {
      value(cl.platform);
      if (cl.platform != "android" && cl.platform != "desktop") cl.error = "--platform is android or desktop";
    } else if (a == "--scene") value(cl.scene);
    else if (a == "--after") {
      std::string s;
      value(s);
      char* end = nullptr;
      // strtod leaves `end` at the first character it could not use, so "5s" is refused for its
      // rest. Empty text also ends at the terminator, hence its own test.
      cl.after = std::strtod(s.c_str(), &end);
      // isfinite first: a NaN passes every comparison.
      if (s.empty() || *end || !std::isfinite(cl.after) || cl.after < 0 || cl.after > kMaxShotAfter)
        cl.error = "--after takes seconds from 0 to " + std::to_string(int(kMaxShotAfter)) + ", got " + s;
    } else if (a == "--seed") {
      std::string s;
      value(s);
      char* end = nullptr;
      // strtoull reports overflow through errno and does not clear it on success, so an old value
      // would refuse a good seed.
      errno = 0;
      cl.seed = std::strtoull(s.c_str(), &end, 10);
      // A flag of its own, because 0 is a valid seed.
      cl.seedGiven = true;
      // strtoull accepts a minus sign and wraps: "-1" would become 18446744073709551615.
      if (s.empty() || *end || s[0] == '-' || errno) cl.error = "--seed takes a whole number, got " + s;
    } else if (a == "--seconds") {
      std::string s;
      value(s);
      char* end = nullptr;
      cl.seconds = std::strtod(s.c_str(), &end);
      if (s.empty() || *end || !std::isfinite(cl.seconds) || cl.seconds <= 0 || cl.seconds > engine::kMaxMonkeySeconds)
        cl.error =
            "--seconds takes seconds above 0, up to " + std::to_string(int(engine::kMaxMonkeySeconds)) + ", got " + s;
    } else if (a == "--stay") cl.stay = true;
    else if (a == "--level") {
      std::string s;
      value(s);
      char* end = nullptr;
      long n = std::strtol(s.c_str(), &end, 10);
      // Tested as a long, before the narrowing to int. Text too large for a long comes back as the
      // largest long and fails the upper bound.
      if (s.empty() || *end || n < 1 || n > 1000) cl.error = "--level takes a level number from 1, got " + s;
      cl.level = int(n);
    } else if (a == "--avoid") {
      std::string s;
      value(s);
      // "Menu,,Back" yields "Menu" from 0 to 4, skips the empty piece at 5, then takes "Back" from
      // 6 to 10; `from` becomes 11, past the size, and the loop ends.
      for (size_t from = 0; from <= s.size();) {
        size_t comma = s.find(',', from);
        if (comma == std::string::npos) comma = s.size();
        if (comma > from) cl.avoid.push_back(s.substr(from, comma - from));
        from = comma + 1;
      }
      if (cl.avoid.empty()) cl.error = "--avoid takes object names separated by commas, got " + s;
    } else if (a == "--help" || a == "-h") {
      // Help replaces any command given and ends the parsing, so later arguments are not looked
      // at.
      cl.command = "help";
      break;
    } else if (a == "--verbose") cl.verbose = true;
    else if (a == "--log") value(cl.logFile);
    else if (a == "--window") cl.window = true;
    else if (a == "--shots") value(cl.shotsDir);
    else if (a.rfind("--", 0) == 0) cl.error = "unknown option " + a;
    else cl.files.push_back(a);
    if (!cl.error.empty()) break;
  }
  return cl;
}

std::string FindAssetsDir(const std::string& given) {
  if (!given.empty()) return given;
  // Looks for the build list rather than the folder alone, so an unrelated "assets" folder is not
  // taken. The path is relative to the working directory.
  if (fs::exists("assets/scenes/build.json")) return "assets";
  return std::string(DOCTOR_SOURCE_DIR) + "/assets";
}
