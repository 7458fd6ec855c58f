#include "platform/packages/mini_map.h"

#include "platform/reflect/builder.h"
#include "platform/scene/transform.h"

namespace engine {

void MiniMap::Reflect(TypeBuilder<MiniMap>& b) {
  b.Field("target", &MiniMap::target)
      .Field("worldSize", &MiniMap::worldSize)
      .Field("rotateWithTarget", &MiniMap::rotateWithTarget)
      .Handler("SetTarget", &MiniMap::SetTarget);
}

Vec3 MiniMap::Center() const {
  SceneObject* t = target.Get();
  return (t ? t->GetTransform() : GetTransform()).Position();
}

float MiniMap::Rotation() const {
  SceneObject* t = target.Get();
  return t && rotateWithTarget ? t->GetTransform().EulerAngles().y : 0;
}

}  // namespace engine
