/*
 * Picks the adapter of the current sandbox if there is one, and otherwise a process-wide fallback.
 */
#include "platform/ads/mediation_adapter.h"

#include "platform/ads/ads_sandbox.h"

namespace engine {

MediationAdapter& MediationAdapter::For(MediationPartner p) {
  if (AdsSandbox* s = AdsSandbox::Current()) return s->Adapter(p);
  // Listed in enum order, because the partner's value is the index below.
  static MediationAdapter detached[4] = {
      MediationAdapter(MediationPartner::First), MediationAdapter(MediationPartner::Second),
      MediationAdapter(MediationPartner::Third), MediationAdapter(MediationPartner::Fourth)};
  return detached[static_cast<int>(p)];
}

}  // namespace engine
