#include "platform/render/render_settings.h"

#include "platform/runtime/engine.h"

namespace engine {

void RenderSettings::Reset() {
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1};
  fogDensity = 0.01f;
  skybox.Reset();
  ambientLight = {0.21f, 0.23f, 0.26f, 1};
}

RenderSettings* RenderSettings::Of(Engine& e) { return e.GetSystem<RenderSettings>(); }

}  // namespace engine
