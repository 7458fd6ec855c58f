// Copies the text of another label into the label on its own object whenever it is enabled.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/ui/text.h"

class TextInput : public engine::Component {
  ENGINE_COMPONENT(TextInput, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<TextInput>& b);
  engine::Ref<engine::Text> Reference;
  void OnEnable() override;
};
