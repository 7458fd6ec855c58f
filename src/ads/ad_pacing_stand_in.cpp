/*
 * Passes the two paces in the scene data, raised to zero if negative, to the ad layer's pacing, in
 * Awake or else in the first Update that finds a layer.
 */
#include "ads/ad_pacing_stand_in.h"

#include <algorithm>
#include <string>

#include "ads/ads_plugin.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"

void AdPacingStandIn::Reflect(engine::TypeBuilder<AdPacingStandIn>& b) {
  b.Field("intervalSeconds", &AdPacingStandIn::intervalSeconds)
      .Field("startDelaySeconds", &AdPacingStandIn::startDelaySeconds);
}

void AdPacingStandIn::ApplyToLayer() {
  AdsPlugin* layer = AdsPlugin::Instance();
  if (!layer) return;
  layer->pacing.SetForRun(std::max(0.0f, intervalSeconds), std::max(0.0f, startDelaySeconds));
  applied_ = true;
}

void AdPacingStandIn::Update() {
  if (!applied_) ApplyToLayer();
}

void AdPacingStandIn::Awake() {
  double interval = std::max(0.0f, intervalSeconds), delay = std::max(0.0f, startDelaySeconds);
  GetEngine().DontDestroyOnLoad(&Owner());
  ApplyToLayer();
  // The log drops fractions, so 2.9 reads as 2, while the layer was given the full value.
  engine::Log::Info("ZELT: full-screen ads paced by the scene: one every " + std::to_string(int(interval)) +
                    " s at most, none in the first " + std::to_string(int(delay)) + " s");
}
