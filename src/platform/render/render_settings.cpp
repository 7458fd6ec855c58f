/*
 * Holds the engine-wide look and the lists of live renderers and lights. A renderer stores its own
 * list index, so it joins and leaves without a search, while lights are looked up by pointer.
 */
#include "platform/render/render_settings.h"

#include <algorithm>

#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/runtime/engine.h"

namespace engine {

// Repeats the member initialisers in the header; if the two differ, the look after a scene unload
// differs from that of a new engine.
void RenderSettings::Reset() {
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1};
  fogDensity = 0.01f;
  skybox.Reset();
  ambientLight = {0.21f, 0.23f, 0.26f, 1};
}

RenderSettings* RenderSettings::Of(Engine& e) { return e.GetSystem<RenderSettings>(); }

void RenderSettings::AddRenderer(Renderer& r) {
  if (r.listIndex_ != UINT32_MAX) return;
  r.listIndex_ = uint32_t(renderers_.size());
  renderers_.push_back(&r);
}

void RenderSettings::RemoveRenderer(Renderer& r) {
  uint32_t i = r.listIndex_;
  if (i >= renderers_.size() || renderers_[i] != &r) return;
  // The last renderer fills the gap: removing B from [A, B, C] leaves [A, C], with C now at index
  // 1. If r is itself the last, the next line writes its old index back, so the reset to
  // UINT32_MAX must come after.
  renderers_[i] = renderers_.back();
  renderers_[i]->listIndex_ = i;
  renderers_.pop_back();
  r.listIndex_ = UINT32_MAX;
}

void RenderSettings::AddLight(Light& l) {
  if (std::find(lights_.begin(), lights_.end(), &l) == lights_.end()) lights_.push_back(&l);
}

void RenderSettings::RemoveLight(Light& l) { std::erase(lights_, &l); }

}  // namespace engine
