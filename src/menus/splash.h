// A splash that loads its next scene at once and shows the load's
// progress on the first slider in its own object or below it.
#pragma once
#include <string>

#include "platform/reflect/builder.h"

class Splash : public engine::Component {
  ENGINE_COMPONENT(Splash, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Splash>& b);

  std::string levelName;

  void Start() override;

 private:
  engine::Sequence LoadNext();
};
