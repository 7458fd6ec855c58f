// Scrolls the main texture of its object's own material sideways at a
// steady speed; the offset grows without wrapping.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/render/material.h"

class ScrollTexture : public engine::Component {
  ENGINE_COMPONENT(ScrollTexture, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ScrollTexture>& b);
  float moveSpeed = 0;
  engine::Ref<engine::Material> mat;  // the renderer's own copy
  void Start() override;
  void Update() override;
};
