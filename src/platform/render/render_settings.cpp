/*
 * Resets the world's look and keeps the engine's lists of live renderers and lights, in which each
 * member stores its own index.
 */
#include "platform/render/render_settings.h"

#include <algorithm>

#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/runtime/engine.h"

namespace engine {

// These values repeat the member initialisers in the class; the two must change together, or
// scenes after an unload would start from a different look than the first.
void RenderSettings::Reset() {
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1};
  fogDensity = 0.01f;
  skybox.Reset();
  ambientLight = {0.21f, 0.23f, 0.26f, 1};
}

RenderSettings* RenderSettings::Of(Engine& e) { return e.GetSystem<RenderSettings>(); }

void RenderSettings::AddRenderer(Renderer& r) {
  AddToSlotList(renderers_, r, [](Renderer& x) -> uint32_t& { return x.listSlot_; });
}
void RenderSettings::RemoveRenderer(Renderer& r) {
  RemoveFromSlotList(renderers_, r, [](Renderer& x) -> uint32_t& { return x.listSlot_; });
}
void RenderSettings::AddLight(Light& l) {
  AddToSlotList(lights_, l, [](Light& x) -> uint32_t& { return x.listSlot_; });
}
void RenderSettings::RemoveLight(Light& l) {
  RemoveFromSlotList(lights_, l, [](Light& x) -> uint32_t& { return x.listSlot_; });
}

}  // namespace engine
