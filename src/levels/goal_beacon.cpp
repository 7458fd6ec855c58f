/*
 * Animates the ring and marker from one clock and keeps the beacon listed in its engine's
 * ShownBeacons while enabled. Update advances time_, and Apply derives both poses from it and the
 * stored rest values, so nothing accumulates from frame to frame. Current asks the same list which
 * beacon leads.
 */
#include "levels/goal_beacon.h"

#include <cmath>

#include "levels/shown_beacons.h"
#include "platform/core/math.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace engine;

namespace {

// 0 at the start of a period, 1 half way, 0 again at its end.
float Wave(float time, float period) {
  if (period <= 0) return 0;
  // With a period of 1.4, time 0.35 gives 0.5 and time 0.7 gives 1.
  return 0.5f - 0.5f * Cos(time / period * 2 * kPi);
}

}  // namespace

void GoalBeacon::Reflect(TypeBuilder<GoalBeacon>& b) {
  b.Field("ring", &GoalBeacon::ring)
      .Field("marker", &GoalBeacon::marker)
      .Field("pulseSeconds", &GoalBeacon::pulseSeconds)
      .Field("pulseGrow", &GoalBeacon::pulseGrow)
      .Field("glowLow", &GoalBeacon::glowLow)
      .Field("glowHigh", &GoalBeacon::glowHigh)
      .Field("bounceSeconds", &GoalBeacon::bounceSeconds)
      .Field("bounceHeight", &GoalBeacon::bounceHeight);
}

void GoalBeacon::OnEnable() {
  // Taken once, since Apply overwrites both transforms: reading them again on a later enable would
  // take a grown ring or a raised marker as the rest pose.
  if (!haveBase_) {
    if (ring) ringScale_ = ring->GetTransform().LocalScale();
    if (marker) markerPosition_ = marker->GetTransform().LocalPosition();
    haveBase_ = true;
  }
  time_ = 0;
  if (auto* shown = GetEngine().GetSystem<ShownBeacons>()) shown->Show(*this);
  Apply();
}

// Comes before the beacon goes away, so its engine never lists a dead one.
void GoalBeacon::OnDisable() {
  if (auto* shown = GetEngine().GetSystem<ShownBeacons>()) shown->Hide(*this);
}

void GoalBeacon::Update() {
  time_ += GetEngine().GetTime().DeltaTime();
  Apply();
}

void GoalBeacon::Apply() {
  if (SceneObject* r = ring.Get()) {
    const float w = Wave(time_, pulseSeconds);
    const float grow = 1 + pulseGrow * w;
    r->GetTransform().SetLocalScale({ringScale_.x * grow, ringScale_.y, ringScale_.z * grow});
    // With the default glow fields, w = 0.5 gives an opacity of 0.6.
    if (auto* mr = r->GetComponent<MeshRenderer>()) mr->GetMaterial()->color.a = glowLow + (glowHigh - glowLow) * w;
  }
  if (SceneObject* m = marker.Get()) {
    // A ball's bounce: quick off the ground, slow at the top.
    const float phase = bounceSeconds > 0 ? std::fmod(time_, bounceSeconds) / bounceSeconds : 0;
    // A parabola peaking at 1: phase 0.25 gives 0.75, phase 0.5 gives 1.
    const float up = 4 * phase * (1 - phase);
    m->GetTransform().SetLocalPosition(markerPosition_ + Vec3{0, bounceHeight * up, 0});
  }
}

Vec3 GoalBeacon::GoalPoint() const {
  if (const SceneObject* r = ring.Get()) return r->GetTransform().Position();
  return GetTransform().Position();
}

GoalBeacon* GoalBeacon::Current(Engine& e) {
  const auto* shown = e.GetSystem<ShownBeacons>();
  return shown ? shown->Leading() : nullptr;
}
