// The render settings a scene wants: applied to the engine's
// RenderSettings whenever the component is enabled (put it on the first
// object of the scene so later components see the scene's values).
#pragma once
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace engine {

class SceneRenderSettings : public Component {
  ENGINE_COMPONENT(SceneRenderSettings, Component)
 public:
  static void Reflect(TypeBuilder<SceneRenderSettings>& b);

  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  Ref<Material> skybox;
  Color ambientLight{0.21f, 0.23f, 0.26f, 1};

  void OnEnable() override { Apply(); }
  void Apply();
  // Change one setting here and in the engine.
  void SetFog(bool on);
  void SetFogDensity(float density);
};

}  // namespace engine
