/*
 * Fills the static ad settings from a JSON file. An unreadable or non-object file ends the load
 * early and leaves every setting untouched, pacing included. A bad key is only logged and skipped,
 * so the keys after it are still read and the result turns false.
 */
#include "ads/mediation_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "ads/full_screen_ad_pacing.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"

bool MediationSettings::Load(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    engine::Log::Error("ZELT: ad settings file " + file + " cannot be read; ads keep their identifiers");
    return false;
  }
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value and
  // is caught by the check below.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Log::Error("ZELT: ad settings file " + file + " is not a JSON object; ads keep their identifiers");
    return false;
  }
  const std::pair<const char*, std::string*> keys[] = {
      {"applicationId", &applicationId},
      {"smartBannerAdUnitId", &smartBannerAdUnitId},
      {"simpleBannerAdUnitId", &simpleBannerAdUnitId},
      {"adaptiveBannerAdUnit", &adaptiveBannerAdUnit},
      {"rectangleAdUnitId", &rectangleAdUnitId},
      {"rewardedAdUnitId", &rewardedAdUnitId},
      {"videoInterstial", &videoInterstial},
      {"cpInterstial", &cpInterstial},
      {"testDeviceId", &testDeviceId},
  };
  bool all = true;
  for (const auto& [key, field] : keys) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) {
      engine::Log::Error("ZELT: ad settings file " + file + ": \"" + key + "\" is missing or not a string");
      all = false;
      continue;
    }
    *field = it->get<std::string>();
  }
  // How often full-screen ads may show: optional, absent means no limit.
  double pacing[2] = {0, 0};
  const char* pacingKeys[2] = {"fullScreenAdIntervalSeconds", "fullScreenAdStartDelaySeconds"};
  for (int i = 0; i < 2; ++i) {
    auto it = j.find(pacingKeys[i]);
    if (it == j.end()) continue;
    // The type is tested first because get<double>() throws on a string. 0 and 86400 pass, -1 and
    // 86401 do not.
    if (!it->is_number() || !(it->get<double>() >= 0) || it->get<double>() > 86400) {
      engine::Log::Error("ZELT: ad settings file " + file + ": \"" + pacingKeys[i] +
                         "\" must be a number of seconds from 0 to 86400; full-screen ads are not limited by it");
      all = false;
      continue;
    }
    pacing[i] = it->get<double>();
  }
  // Assigned even when a key was absent or bad, so loading a second file clears an earlier limit,
  // whereas an identifier keeps its old value.
  fullScreenAdIntervalSeconds = pacing[0];
  fullScreenAdStartDelaySeconds = pacing[1];
  return all;
}

std::string MediationSettings::DefaultFile() {
  engine::Engine* e = engine::Engine::Current();
  // Without a running engine, or with an empty assetsDir, the path becomes the relative
  // assets/settings/mediation.json.
  std::string dir = e ? e->Options().assetsDir : std::string();
  return (dir.empty() ? std::string("assets") : dir) + "/settings/mediation.json";
}
