// Tells the desktop build's stand-in ad networks how to answer: a scene
// (a test scene, or a developer's) carries it to play with ads that never
// fill or load slowly. Applied when the component is created; the setting
// lasts for the run, since the networks outlive scenes.
#pragma once
#include <string>

#include "platform/reflect/builder.h"

class AdNetworkStandIn : public engine::Component {
  ENGINE_COMPONENT(AdNetworkStandIn, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<AdNetworkStandIn>& b);

  bool failAllLoads = false;
  std::string failureMessage = "No fill";
  bool failShows = false;
  int loadFrames = -1;  // below 0: keep the networks' own timing

  void Awake() override;
};
