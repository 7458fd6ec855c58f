// The look of the 3D world as a whole: fog, skybox and ambient light, one
// set per engine. A scene sets them through a SceneRenderSettings
// component; when the active scene unloads they go back to the defaults,
// so every scene starts from the same look. With no skybox, a camera that
// clears to the skybox clears to its background colour.
#pragma once
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"
#include "platform/render/material.h"

namespace engine {

class Engine;

class RenderSettings : public System {
 public:
  explicit RenderSettings(Engine&) {}
  static RenderSettings* Of(Engine& e);

  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;  // exponential fog
  Ref<Material> skybox;      // none: no skybox
  Color ambientLight{0.21f, 0.23f, 0.26f, 1};

  void Reset();
  void OnSceneUnloading(Scene&) override { Reset(); }
};

}  // namespace engine
