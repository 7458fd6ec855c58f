// The completion side of a module root: a callback stored by StartModule
// and invoked by ModuleCompleted. The first time the root becomes active it
// empties the HUD progress slider.
#pragma once
#include <functional>

#include "platform/reflect/builder.h"

class ModuleParent : public engine::Component {
  ENGINE_COMPONENT(ModuleParent, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ModuleParent>& b);
  bool baseEnableFillSlider = false;
  // Not owned: whatever the callback refers to must outlive the module.
  std::function<void()> replyAction;

  void Start() override;
  virtual void StartModule(std::function<void()> callbackAction);
  virtual void ModuleCompleted();
};
