/*
 * Keeps enabled lights registered with the engine's render settings and lists them in creation
 * order. OnEnable and OnDisable must stay paired, since AllEnabled trusts that list and does no
 * filtering of its own.
 */
#include "platform/render/light.h"

#include <algorithm>

#include "platform/reflect/builder.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/engine.h"

namespace engine {

void Light::Reflect(TypeBuilder<Light>& b) {
  b.Field("lightType", &Light::lightType)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Handler("SetIntensity", &Light::SetIntensity);
}

void Light::OnEnable() {
  if (auto* rs = RenderSettings::Of(GetEngine())) rs->AddLight(*this);
}

void Light::OnDisable() {
  if (auto* rs = RenderSettings::Of(GetEngine())) rs->RemoveLight(*this);
}

std::vector<Light*> Light::AllEnabled(Engine& e) {
  auto* rs = RenderSettings::Of(e);
  if (!rs) return {};
  // A copy, so sorting leaves the settings' own list untouched.
  std::vector<Light*> out = rs->LiveLights();
  std::stable_sort(out.begin(), out.end(), [](Light* a, Light* b) { return a->CreationOrder() < b->CreationOrder(); });
  return out;
}

}  // namespace engine
