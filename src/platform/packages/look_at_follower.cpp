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
  // Followers of one damping share the frame's step: the exponential is
  // worked out once per frame and damping, not per follower.
  const float rate = damping * GetEngine().GetTime().DeltaTime();
  thread_local float lastRate = 0, lastStep = 0;
  if (rate != lastRate) lastRate = rate, lastStep = 1 - Exp(-rate);
  self.SetRotation(Quat::Slerp(self.Rotation(), want, lastStep));
}

}  // namespace engine
