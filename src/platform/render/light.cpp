#include "platform/render/light.h"

#include <algorithm>

#include "platform/reflect/builder.h"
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

std::vector<Light*> Light::AllEnabled(Engine& e) {
  std::vector<Light*> out;
  for (Light* l : e.FindObjectsOfType<Light>())
    if (l->IsActiveAndEnabled()) out.push_back(l);
  std::stable_sort(out.begin(), out.end(), [](Light* a, Light* b) { return a->CreationOrder() < b->CreationOrder(); });
  return out;
}

}  // namespace engine
