// A full-screen image that, each time it is switched on, waits, fades out
// over three seconds of game time and switches itself off.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/ui/image.h"

class ImageFade : public engine::Component {
  ENGINE_COMPONENT(ImageFade, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ImageFade>& b);
  float fadeTime = 2;           // from the start of the fade to switching off
  float waitBeforeFade = 1.5f;  // from enabling to the fade
  engine::Ref<engine::Image> image;

  void OnEnable() override;

 private:
  engine::Sequence FadeOut();
};
