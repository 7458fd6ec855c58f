/*
 * Runs each burst as entries in one list: Burst adds the copies, Update advances every entry's own
 * progress t from 0 to 1 and drops it at the end, and OnDisable destroys what is left. Enabling
 * only sets a flag, which the next Update turns into a burst. Bursts may overlap, since every copy
 * carries its own t.
 */
#include "platform/ui/star_burst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {
constexpr int kMaxStars = 64;  // a burst stays a burst, whatever the data says
}

void StarBurst::Reflect(TypeBuilder<StarBurst>& b) {
  b.Field("star", &StarBurst::star)
      .Field("count", &StarBurst::count)
      .Field("distance", &StarBurst::distance)
      .Field("seconds", &StarBurst::seconds)
      .Field("spin", &StarBurst::spin)
      .Field("burstOnEnable", &StarBurst::burstOnEnable)
      .Field("ignoreTimeScale", &StarBurst::ignoreTimeScale)
      .Handler("Burst", &StarBurst::Burst);
}

void StarBurst::OnEnable() { pending_ = burstOnEnable; }

void StarBurst::OnDisable() {
  for (auto& c : flying_)
    if (c.object) GetEngine().Destroy(c.object.Get());
  flying_.clear();
  pending_ = false;
}

void StarBurst::Burst() {
  if (!star) {
    Log::Error("StarBurst on " + Owner().Path() + " has no star to copy");
    return;
  }
  // A count of zero or less gives n = 0, so the loop and its division by n never run.
  const int n = std::clamp(count, 0, kMaxStars);
  for (int i = 0; i < n; ++i) {
    SceneObject* copy = GetEngine().Instantiate(*star, &Owner());
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    copy->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
    copy->SetActive(true);
    // Evenly round the ring, the first one straight up.
    const float a = kPi / 2 + 2 * kPi * float(i) / float(n);
    Copy c;
    c.object = Ref<SceneObject>(copy);
    c.direction = {Cos(a), Sin(a)};
    // The starting alpha is kept so that the fade scales it: a star at 0.5 fades from 0.5.
    if (auto* g = copy->GetComponent<Graphic>()) c.alpha = g->color.a;
    flying_.push_back(c);
  }
}

void StarBurst::Update() {
  if (pending_) {
    pending_ = false;
    Burst();
  }
  if (flying_.empty()) return;
  const Time& time = GetEngine().GetTime();
  const float dt = ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
  // A zero or negative duration becomes a millisecond, which keeps dt / length finite.
  const float length = seconds > 0 ? seconds : 0.001f;
  for (auto& c : flying_) {
    SceneObject* o = c.object.Get();
    if (!o) continue;
    c.t = std::min(1.0f, c.t + dt / length);
    // At t = 0.5 this is 0.75: with distance 220 the copy is already 165 pixels out.
    const float out = 1 - (1 - c.t) * (1 - c.t);  // fast out, soft landing
    // Peaks at 1.2 near t = 0.36 and is back to 0.3 from about t = 0.71.
    const float grow = 0.3f + 0.9f * Sin(kPi * std::min(1.0f, c.t * 1.4f));
    Transform& tr = o->GetTransform();
    tr.SetLocalPosition({c.direction.x * distance * out, c.direction.y * distance * out, 0});
    tr.SetLocalScale({std::max(grow, 0.3f), std::max(grow, 0.3f), 1});
    tr.SetLocalEulerAngles({0, 0, spin * c.t * length});
    // Full alpha until t = 0.6, then a linear fade; t = 0.8 gives half.
    if (auto* g = o->GetComponent<Graphic>()) g->color.a = c.alpha * std::clamp((1 - c.t) / 0.4f, 0.0f, 1.0f);
    if (c.t >= 1) GetEngine().Destroy(o);
  }
  std::erase_if(flying_, [](const Copy& c) { return !c.object || c.t >= 1; });
}

}  // namespace engine
