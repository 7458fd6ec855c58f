// A light of the 3D world. Directional lights shine along the object's
// forward axis everywhere; point and spot lights reach `range` units, a
// spot within `spotAngle` degrees around its forward axis.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/core/slot_list.h"
#include "platform/scene/component.h"

namespace engine {

class Engine;

enum class LightType { Directional, Point, Spot };

class Light : public Component {
  ENGINE_COMPONENT(Light, Component)
 public:
  static void Reflect(TypeBuilder<Light>& b);

  // Not "type": scene data uses that key for the component type.
  LightType lightType = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;

  void SetIntensity(float i) { intensity = i; }

  // The render settings' list of live lights.
  void OnEnable() override;
  void OnDisable() override;

  // Enabled lights on active objects, in creation order.
  static std::vector<Light*> AllEnabled(Engine& e);

 private:
  friend class RenderSettings;
  uint32_t listSlot_ = kNoSlot;  // in the render settings' list while enabled
};

}  // namespace engine
