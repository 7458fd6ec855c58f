// At every broadcast click, gives its object's own material and a light one
// new random colour.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

class TurnColor : public engine::Component {
  ENGINE_COMPONENT(TurnColor, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<TurnColor>& b);
  engine::Ref<engine::Light> pointLight;
  engine::Ref<engine::Renderer> renderer;
  void OnEnable() override;
  void OnDisable() override;
  void RandomColor();

 private:
  engine::ListenerId listener_ = 0;
};
