// A splash that shows three interim texts over a set time, then starts
// loading its next scene and shows a fourth text.
#pragma once
#include <string>

#include "platform/reflect/builder.h"
#include "platform/ui/text.h"

class SplashScreen : public engine::Component {
  ENGINE_COMPONENT(SplashScreen, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SplashScreen>& b);

  engine::Ref<engine::Text> timepassStrings;
  float waitBeforeNextScene = 4;  // seconds for the first three texts together
  std::string nextSceneName;

  void Start() override;

 private:
  engine::Sequence Run();
};
