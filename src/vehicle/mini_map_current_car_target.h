// Points the mini-map and its compass at the vehicle (tagged "Ship").
#pragma once
#include "platform/packages/mini_map.h"
#include "platform/packages/mini_map_compass.h"
#include "platform/reflect/builder.h"

class MiniMapCurrentCarTarget : public engine::Component {
  ENGINE_COMPONENT(MiniMapCurrentCarTarget, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<MiniMapCurrentCarTarget>& b);
  engine::Ref<engine::MiniMap> bl_minimap;
  engine::Ref<engine::MiniMapCompass> bl_mmcompass;
  engine::Ref<engine::SceneObject> currentCar;
  void Start() override;
};
