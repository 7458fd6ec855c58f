// A yellow overlay on a tooth: removed and counted once brushed away.
#pragma once
#include "platform/reflect/builder.h"

class yelloTeethCheck : public engine::Component {
  ENGINE_COMPONENT(yelloTeethCheck, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<yelloTeethCheck>& b);
  // Fades counted over the scene run; the brushing step waits for 16.
  static int Counter;
  bool ischeck = false;  // also switch the tooth's collider off
  void Update() override;
};
