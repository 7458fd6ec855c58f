// Relays the Next and Skip buttons to the dialogue panel that started last.
#pragma once
#include "platform/reflect/builder.h"

class btnmanage : public engine::Component {
  ENGINE_COMPONENT(btnmanage, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<btnmanage>& b);
  void NextDialoge();
  void Skip();
};
