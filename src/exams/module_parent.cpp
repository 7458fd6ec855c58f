/*
 * Holds one completion callback, handed in through StartModule, and runs it when ModuleCompleted
 * is called, for which Reflect offers a scene handler.
 */
#include "exams/module_parent.h"

#include "levels/slider_and_message_manager.h"
#include "platform/core/log.h"
#include "platform/ui/slider.h"

void ModuleParent::Reflect(engine::TypeBuilder<ModuleParent>& b) {
  b.Field("baseEnableFillSlider", &ModuleParent::baseEnableFillSlider)
      .Handler("ModuleCompleted", &ModuleParent::ModuleCompleted);
}

void ModuleParent::Start() {
  SliderAndMessageManager::instance->fillSlider->SetValue(0);
  engine::Log::Info(baseEnableFillSlider ? "True" : "False");
}

void ModuleParent::StartModule(std::function<void()> callbackAction) { replyAction = std::move(callbackAction); }

void ModuleParent::ModuleCompleted() {
  // The callback is kept after the call, so another completion runs it again.
  if (replyAction) replyAction();
}
