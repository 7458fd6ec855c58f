// Start-up calls of the ads SDK. Initialize completes from the ads
// sandbox's next frame hook; ads may be loaded before it completes.
#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

struct InitializationStatus {
  // Partner adapter name -> ready.
  std::map<std::string, bool> adapters;
};

class MobileAds {
 public:
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  // Whether the app pauses while a full-screen ad is open (a platform
  // setting of some devices); recorded, the sandbox does not pause.
  static void SetAppPauseOnBackground(bool pause);
};

}  // namespace engine
