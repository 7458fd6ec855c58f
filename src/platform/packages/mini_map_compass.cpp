/*
 * Reads the yaw from the target's transform on each call, so no heading is stored or goes stale.
 */
#include "platform/packages/mini_map_compass.h"

#include "platform/reflect/builder.h"

namespace engine {

void MiniMapCompass::Reflect(TypeBuilder<MiniMapCompass>& b) {
  b.Field("target", &MiniMapCompass::target).Handler("SetTarget", &MiniMapCompass::SetTarget);
}

float MiniMapCompass::Heading() const {
  Transform* t = target.Get();
  return t ? t->EulerAngles().y : 0;
}

}  // namespace engine
