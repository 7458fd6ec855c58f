// Button handlers for ad placements that the scene data binds directly.
#pragma once
#include "platform/reflect/builder.h"

class AdsOnButton : public engine::Component {
  ENGINE_COMPONENT(AdsOnButton, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<AdsOnButton>& b);

  void MainMenuAd();
  void LevelSelectionAd();
  void TruckSelectionAd();
  void HideAllBanners();
  void ShowMediumRect();
  void ShowSmartBanner();
};
