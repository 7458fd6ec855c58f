// Sets how often full-screen ads may show for the rest of the run, over
// the deployment's ad settings: a test scene carries it so that scripts
// about the levels see the level-complete ad whatever minute of the run
// it falls in, and a developer can try other paces. It stays for the run
// (kept across loads) and sets the ad layer's pacing once there is one:
// when it is created, or in the first frame of a layer made later (the
// consent screen after the test scene), before any ad can load.
#pragma once

#include "platform/reflect/builder.h"

class AdPacingStandIn : public engine::Component {
  ENGINE_COMPONENT(AdPacingStandIn, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<AdPacingStandIn>& b);

  float intervalSeconds = 0;    // 0: no interval between full-screen ads
  float startDelaySeconds = 0;  // 0: ads may show from the start

  void Awake() override;
  void Update() override;

 private:
  void ApplyToLayer();
  bool applied_ = false;
};
