// On the camera: below `underwaterLevel` the world turns blue and foggy
// with no sky; above it the scene's own fog and sky, as they were when the
// camera appeared, come back.
#pragma once
#include "platform/core/math.h"
#include "platform/reflect/builder.h"
#include "platform/render/material.h"

class Underwater : public engine::Component {
  ENGINE_COMPONENT(Underwater, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Underwater>& b);
  int underwaterLevel = 7;  // world height below which the camera is under water
  bool defaultFog = false;
  engine::Color defaultFogColor;
  float defaultFogDensity = 0;
  engine::Ref<engine::Material> defaultSkybox;
  engine::Ref<engine::Material> noSkybox;  // never assigned: no sky under water

  void Awake() override;
  void Start() override;
  void Update() override;
};
