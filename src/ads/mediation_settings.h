// The ad layer's settings. The ad unit identifiers belong to the ad
// account of a deployment, so they come from a settings file shipped with
// the assets (settings/mediation.json); the shipped file holds the ad
// sandbox's test identifiers. Positions, sizes and the consent in force
// are fixed here.
#pragma once
#include <string>

#include "platform/ads/ad_position.h"
#include "platform/ads/ad_size.h"

class MediationSettings {
 public:
  MediationSettings() = delete;

  static inline std::string applicationId;
  static inline std::string smartBannerAdUnitId;
  static inline std::string simpleBannerAdUnitId;
  static inline std::string adaptiveBannerAdUnit;
  static inline std::string rectangleAdUnitId;
  static inline std::string rewardedAdUnitId;
  static inline std::string testDeviceId;
  static inline std::string videoInterstial;
  static inline std::string cpInterstial;
  static inline engine::AdPosition adaptiveBannerAdPosition = engine::AdPosition::Top;
  static inline engine::AdPosition bannerPosition = engine::AdPosition::Top;
  static inline engine::AdSize bannerSize = engine::AdSize::SmartBanner();
  // How often full-screen ads may show, as the file says (0: no limit);
  // the ad layer's pacing starts from them (FullScreenAdPacing).
  static inline double fullScreenAdIntervalSeconds = 0;
  static inline double fullScreenAdStartDelaySeconds = 0;
  // The player's consent to personalised ads; the requests read it.
  static inline bool userConsent = false;

  // Reads the identifiers from `file`. A missing or broken file, or a
  // missing identifier, is an error line naming the file and the key; the
  // identifier then stays as it was. Returns whether all were read. The
  // file may also pace full-screen ads ("fullScreenAdIntervalSeconds",
  // "fullScreenAdStartDelaySeconds"; see FullScreenAdPacing): absent keys
  // mean no limit, a bad value is an error line and no limit.
  static bool Load(const std::string& file);
  // The running engine's assets folder's settings/mediation.json.
  static std::string DefaultFile();
};
