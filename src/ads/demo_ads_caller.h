// A status label for ad test screens.
#pragma once
#include <string>

#include "platform/reflect/builder.h"
#include "platform/ui/text.h"

class DemoAdsCaller : public engine::Component {
  ENGINE_COMPONENT(DemoAdsCaller, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DemoAdsCaller>& b);

  // Awake and SetStatus both write through this reference, so the scene data must bind a label
  // before Awake runs.
  engine::Ref<engine::Text> status;

  void Awake() override;
  void SetStatus(const std::string& str);
};
