#include "ads/ad_pacing_stand_in.h"

#include <algorithm>
#include <string>

#include "ads/full_screen_ad_pacing.h"
#include "platform/core/log.h"

void AdPacingStandIn::Reflect(engine::TypeBuilder<AdPacingStandIn>& b) {
  b.Field("intervalSeconds", &AdPacingStandIn::intervalSeconds)
      .Field("startDelaySeconds", &AdPacingStandIn::startDelaySeconds);
}

void AdPacingStandIn::Awake() {
  double interval = std::max(0.0f, intervalSeconds), delay = std::max(0.0f, startDelaySeconds);
  FullScreenAdPacing::SetForRun(interval, delay);
  engine::Log::Info("ZELT: full-screen ads paced by the scene: one every " + std::to_string(int(interval)) +
                    " s at most, none in the first " + std::to_string(int(delay)) + " s");
}
