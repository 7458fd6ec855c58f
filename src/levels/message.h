// The HUD message box: fades out through its animation and goes away two
// seconds later.
#pragma once
#include "platform/reflect/builder.h"

class Message : public engine::Component {
  ENGINE_COMPONENT(Message, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Message>& b);
  void FadeOutAndDisableMessage();

 private:
  void DisableMessage();
};
