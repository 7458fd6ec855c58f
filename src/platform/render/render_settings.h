// The look of the 3D world as a whole: fog, skybox and ambient light, one
// set per engine. A scene sets them through a SceneRenderSettings
// component; when the active scene unloads they go back to the defaults,
// so every scene starts from the same look. With no skybox, a camera that
// clears to the skybox clears to its background colour.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"
#include "platform/render/material.h"

namespace engine {

class Engine;
class Light;
class Renderer;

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

  // The enabled renderers and lights on active objects, in no order: they
  // join in OnEnable and leave in OnDisable (which the engine calls before
  // any component goes away), so a frame finds what to draw without
  // walking the scenes.
  const std::vector<Renderer*>& LiveRenderers() const { return renderers_; }
  const std::vector<Light*>& LiveLights() const { return lights_; }
  void AddRenderer(Renderer& r);
  void RemoveRenderer(Renderer& r);
  void AddLight(Light& l);
  void RemoveLight(Light& l);

 private:
  std::vector<Renderer*> renderers_;  // each knows its index
  std::vector<Light*> lights_;        // each knows its index
};

}  // namespace engine
