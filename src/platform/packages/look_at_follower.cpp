#include "platform/packages/look_at_follower.h"

#include <cmath>

#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"

namespace engine {

void LookAtFollower::Reflect(TypeBuilder<LookAtFollower>& b) {
  b.Field("target", &LookAtFollower::target)
      .Field("damping", &LookAtFollower::damping)
      .Handler("SetTarget", &LookAtFollower::SetTarget)
      .Handler("ClearTarget", &LookAtFollower::ClearTarget);
}

void LookAtFollower::LateUpdate() {
  Transform* t = target.Get();
  if (!t) return;
  Transform& self = GetTransform();
  Vec3 to = t->Position() - self.Position();
  if (to.SqrLength() < 1e-10f) return;
  Quat want = Quat::LookRotation(to);
  if (damping <= 0) {
    self.SetRotation(want);
    return;
  }
  float dt = GetEngine().GetTime().DeltaTime();
  self.SetRotation(Quat::Slerp(self.Rotation(), want, 1 - Exp(-damping * dt)));
}

}  // namespace engine
