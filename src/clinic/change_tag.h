// Re-tags a tooth "BlackTooth" once the image on its first child has
// faded out, so a second instrument can work on it; counts towards the
// brushing step.
#pragma once
#include "platform/reflect/builder.h"

class ChangeTag : public engine::Component {
  ENGINE_COMPONENT(ChangeTag, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ChangeTag>& b);
  bool ischek = false;
  void Update() override;
};
