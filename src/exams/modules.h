// The kinds of examination module a module root can be tagged with.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class Modules {
  WOUNDHEALINGLEG = 0,
  WOUNDHEALINGARM = 1,
  WOUNDHEALINGBANDAGE = 2,
  WEIGHT = 3,
  BLOODTEST = 4,
  BLOODPRESSURE = 5,
  FULLBODYXRAY = 6,
  KNEEXRAY = 7,
  CHESTXRAY = 8,
  ECG = 9,
  CPR = 10,
  HEIGHT = 11,
  MRI = 12,
  HEADBANDAGE = 13,
  PULSECHECK = 14,
  BREATHINGREVIVE = 15,
  TEMPERATURECHECK = 16,
  TEMPERATURECOOLING = 17,
  ELECTROLYTE = 18,
  SECURITYCAM = 19,
  NONE = 20,
};

// Every kind with its name, in value order.
const std::vector<std::pair<std::string, int>>& ModulesNames();

// A kind from its name ("WEIGHT") or its number ("3"); empty for anything else.
std::optional<Modules> ParseModules(std::string_view text);
