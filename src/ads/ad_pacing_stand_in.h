// Sets how often full-screen ads may show for the rest of the run, over
// the deployment's ad settings: a test scene carries it so that scripts
// about the levels see the level-complete ad whatever minute of the run
// it falls in, and a developer can try other paces. Applied when the
// component is created, to the ad layer if there is one; the stand-in then
// stays for the run (kept across loads), so an ad layer made later (the
// consent screen after the test scene) takes it up too.
#pragma once

#include "ads/full_screen_ad_pacing.h"
#include "platform/reflect/builder.h"

class AdPacingStandIn : public engine::Component {
  ENGINE_COMPONENT(AdPacingStandIn, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<AdPacingStandIn>& b);

  float intervalSeconds = 0;    // 0: no interval between full-screen ads
  float startDelaySeconds = 0;  // 0: ads may show from the start

  void Awake() override;
  // Sets `pacing` to this stand-in's values for the rest of the run.
  void ApplyTo(FullScreenAdPacing& pacing) const;
};
