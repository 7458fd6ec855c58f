/*
 * Writes to the bound label: "No Banner" on Awake, then whatever string the SetStatus handler
 * receives.
 */
#include "ads/demo_ads_caller.h"

void DemoAdsCaller::Reflect(engine::TypeBuilder<DemoAdsCaller>& b) {
  b.Field("status", &DemoAdsCaller::status).Handler("SetStatus", &DemoAdsCaller::SetStatus);
}

void DemoAdsCaller::Awake() { status->SetText("No Banner"); }
void DemoAdsCaller::SetStatus(const std::string& str) { status->SetText(str); }
