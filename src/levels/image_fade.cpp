#include "levels/image_fade.h"

#include "platform/scene/scene_object.h"

using namespace engine;

void ImageFade::Reflect(TypeBuilder<ImageFade>& b) {
  b.Field("fadeTime", &ImageFade::fadeTime)
      .Field("waitBeforeFade", &ImageFade::waitBeforeFade)
      .Field("image", &ImageFade::image)
      .Sequence("FadeOut", &ImageFade::FadeOut);
}

void ImageFade::OnEnable() {
  // The previous fade left the image transparent; every fade starts from
  // the image as it is drawn normally, or only the first one would show.
  if (Image* i = image.Get()) i->CrossFadeAlpha(1, 0, true);
  StartSequence("FadeOut");
}

Sequence ImageFade::FadeOut() {
  co_await Wait::Seconds(waitBeforeFade);
  image->CrossFadeAlpha(0, 3, false);
  co_await Wait::Seconds(fadeTime);
  Owner().SetActive(false);
}
