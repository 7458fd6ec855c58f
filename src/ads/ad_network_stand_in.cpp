/*
 * Hands the failure and timing choices set on a component to the engine's AdsSandbox when it
 * wakes.
 */
#include "ads/ad_network_stand_in.h"

#include "platform/ads/ads_sandbox.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"

void AdNetworkStandIn::Reflect(engine::TypeBuilder<AdNetworkStandIn>& b) {
  b.Field("failAllLoads", &AdNetworkStandIn::failAllLoads)
      .Field("failureMessage", &AdNetworkStandIn::failureMessage)
      .Field("failShows", &AdNetworkStandIn::failShows)
      .Field("loadFrames", &AdNetworkStandIn::loadFrames);
}

void AdNetworkStandIn::Awake() {
  auto* sandbox = GetEngine().GetSystem<engine::AdsSandbox>();
  // Without the sandbox nothing is set or logged.
  if (!sandbox) return;
  if (failAllLoads) sandbox->FailAllLoads(failureMessage);
  // An empty message becomes "No fill" here, while loads receive it as it is.
  if (failShows) sandbox->FailShows(failureMessage.empty() ? "No fill" : failureMessage);
  // Zero is passed on; the default of -1 is not.
  if (loadFrames >= 0) sandbox->SetLoadFrames(loadFrames);
  engine::Log::Info(std::string("ZELT: stand-in ad networks: loads ") + (failAllLoads ? "fail" : "fill") + ", shows " +
                    (failShows ? "fail" : "succeed"));
}
