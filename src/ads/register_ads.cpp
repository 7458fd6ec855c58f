#include "ads/register_ads.h"

#include "platform/reflect/builder.h"

namespace game {

void RegisterAds() {
  using engine::TypeOf;
}

}  // namespace game
