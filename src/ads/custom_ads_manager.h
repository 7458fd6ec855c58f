// One operation per ad placement of the game; the rest of the game calls
// these. The component itself only holds the registration: it keeps the
// first instance and survives scene loads.
#pragma once
#include "platform/reflect/builder.h"

class CustomAdsManager : public engine::Component {
  ENGINE_COMPONENT(CustomAdsManager, engine::Component)
 public:
  static inline engine::Ref<CustomAdsManager> instance;

  void Awake() override;

  static void ShowBannerAd();
  static void ShowMainMenuAd();
  static void ShowTruckSelectionAd();
  static void ShowLevelSelectionAd();
  static void ShowGPStartAdd();
  static void ShowGPEndAd();
  static bool isRewardedVideoLoaded();
  static void ShowRewardedVideo();
};
