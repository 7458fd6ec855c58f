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

void AdPacingStandIn::ApplyTo(FullScreenAdPacing& pacing) const {
  pacing.SetForRun(std::max(0.0f, intervalSeconds), std::max(0.0f, startDelaySeconds));
}

void AdPacingStandIn::Awake() {
  double interval = std::max(0.0f, intervalSeconds), delay = std::max(0.0f, startDelaySeconds);
  GetEngine().DontDestroyOnLoad(&Owner());
  if (AdsPlugin* layer = AdsPlugin::Instance()) ApplyTo(layer->pacing);
  engine::Log::Info("ZELT: full-screen ads paced by the scene: one every " + std::to_string(int(interval)) +
                    " s at most, none in the first " + std::to_string(int(delay)) + " s");
}
