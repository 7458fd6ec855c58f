/*
 * Copies a scene's fog, skybox and ambient light into the engine's RenderSettings. Apply pushes
 * the whole set, while the two setters store their value in the component as well as the engine,
 * so a later Apply does not undo the change.
 */
#include "platform/render/scene_render_settings.h"

#include "platform/reflect/builder.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/engine.h"

namespace engine {

void SceneRenderSettings::Reflect(TypeBuilder<SceneRenderSettings>& b) {
  b.Field("fog", &SceneRenderSettings::fog)
      .Field("fogColor", &SceneRenderSettings::fogColor)
      .Field("fogDensity", &SceneRenderSettings::fogDensity)
      .Field("skybox", &SceneRenderSettings::skybox)
      .Field("ambientLight", &SceneRenderSettings::ambientLight)
      .Handler("Apply", &SceneRenderSettings::Apply)
      .Handler("SetFog", &SceneRenderSettings::SetFog)
      .Handler("SetFogDensity", &SceneRenderSettings::SetFogDensity);
}

// The engine gets copies: assigning to a field of this component shows no effect until Apply runs
// again.
void SceneRenderSettings::Apply() {
  RenderSettings* s = RenderSettings::Of(GetEngine());
  if (!s) return;
  s->fog = fog;
  s->fogColor = fogColor;
  s->fogDensity = fogDensity;
  s->skybox = skybox;
  s->ambientLight = ambientLight;
}

// The component's field is set even when the engine has no RenderSettings.
void SceneRenderSettings::SetFog(bool on) {
  fog = on;
  if (RenderSettings* s = RenderSettings::Of(GetEngine())) s->fog = on;
}

void SceneRenderSettings::SetFogDensity(float density) {
  fogDensity = density;
  if (RenderSettings* s = RenderSettings::Of(GetEngine())) s->fogDensity = density;
}

}  // namespace engine
