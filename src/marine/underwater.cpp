/*
 * Awake stores the fog and sky to return to, and Update writes either the underwater look or the
 * stored one into the render settings, depending on the camera's height. This happens every frame,
 * so a change made elsewhere to these four settings lasts only until the next Update. To change
 * the look above water, change the default fields.
 */
#include "marine/underwater.h"

#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/render/scene_render_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace engine;

void Underwater::Reflect(TypeBuilder<Underwater>& b) { b.Field("underwaterLevel", &Underwater::underwaterLevel); }

// The scene's look as its data gives it, whichever of the scene's objects
// woke first; without scene settings, the look in force now.
void Underwater::Awake() {
  if (SceneRenderSettings* scene = GetEngine().FindObjectOfType<SceneRenderSettings>(true)) {
    defaultFog = scene->fog;
    defaultFogColor = scene->fogColor;
    defaultFogDensity = scene->fogDensity;
    defaultSkybox = scene->skybox;
    return;
  }
  RenderSettings* look = RenderSettings::Of(GetEngine());
  if (!look) return;
  RenderSettings& rs = *look;
  defaultFog = rs.fog;
  defaultFogColor = rs.fogColor;
  defaultFogDensity = rs.fogDensity;
  defaultSkybox = rs.skybox;
}

// The same red, green and blue as the underwater fog. It is set once and, unlike fog and sky, does
// not switch with the height.
void Underwater::Start() { Owner().Require<Camera>().backgroundColor = Color{0, 0.4f, 0.7f, 1}; }

void Underwater::Update() {
  RenderSettings* look = RenderSettings::Of(GetEngine());
  if (!look) return;
  RenderSettings& rs = *look;
  // The test is strict: at the default level of 7, a height of 6.9 is under water and exactly 7 is
  // not.
  if (GetTransform().Position().y < float(underwaterLevel)) {
    rs.fog = true;
    rs.fogColor = Color{0, 0.4f, 0.7f, 0.6f};
    rs.fogDensity = 1.5f;
    rs.skybox = noSkybox;
  } else {
    rs.fog = defaultFog;
    rs.fogColor = defaultFogColor;
    rs.fogDensity = defaultFogDensity;
    rs.skybox = defaultSkybox;
  }
}
