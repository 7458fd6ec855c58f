// Puts the look the player chose on the appearance screen (kept in the
// settings store under "ChosenLook") on a material when a screen opens, so
// the menus' doctor wears it from the first screen of a run. A stored name
// that is none of `looks` leaves the material as it is.
#pragma once
#include <vector>

#include "platform/reflect/builder.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

class WornLook : public engine::Component {
  ENGINE_COMPONENT(WornLook, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<WornLook>& b);

  engine::Ref<engine::Material> material;
  std::vector<engine::Ref<engine::Texture>> looks;

  void Awake() override;
};
