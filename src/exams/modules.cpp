/*
 * Translates text into module kinds. One name table serves both the parser here and outside
 * callers such as the enum registration; the parser tries the names first and reads the text as a
 * number only when none fits.
 */
#include "exams/modules.h"

#include <charconv>

const std::vector<std::pair<std::string, int>>& ModulesNames() {
  // Built on the first call and shared by reference afterwards. The numbers must match the Modules
  // enum, because the parser casts them straight to it.
  static const std::vector<std::pair<std::string, int>> names{{"WOUNDHEALINGLEG", 0},
                                                              {"WOUNDHEALINGARM", 1},
                                                              {"WOUNDHEALINGBANDAGE", 2},
                                                              {"WEIGHT", 3},
                                                              {"BLOODTEST", 4},
                                                              {"BLOODPRESSURE", 5},
                                                              {"FULLBODYXRAY", 6},
                                                              {"KNEEXRAY", 7},
                                                              {"CHESTXRAY", 8},
                                                              {"ECG", 9},
                                                              {"CPR", 10},
                                                              {"HEIGHT", 11},
                                                              {"MRI", 12},
                                                              {"HEADBANDAGE", 13},
                                                              {"PULSECHECK", 14},
                                                              {"BREATHINGREVIVE", 15},
                                                              {"TEMPERATURECHECK", 16},
                                                              {"TEMPERATURECOOLING", 17},
                                                              {"ELECTROLYTE", 18},
                                                              {"SECURITYCAM", 19},
                                                              {"NONE", 20}};
  return names;
}

std::optional<Modules> ParseModules(std::string_view text) {
  // The match is exact, including case: "WEIGHT" gives 3, while "weight" falls through to the
  // number parse and ends up empty.
  for (const auto& [name, value] : ModulesNames())
    if (name == text) return Modules(value);
  int n = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The number must use up the whole text: "3" passes, but "3x" stops at the x and "99999999999"
  // overflows an int, so both return empty.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  // NONE is the highest kind, so 20 is accepted while 21 and -1 are not.
  if (n < 0 || n > int(Modules::NONE)) return std::nullopt;
  return Modules(n);
}
