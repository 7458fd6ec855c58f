// The beacon over the goal a child walks to next: a ring on the floor that
// breathes (grows a little and glows brighter, then back) and a marker
// over it that bounces, so the goal is seen from across the school. It
// lives on the zone's marker object, which the zone switches off when it
// fires, so the beacon is there exactly while its goal waits.
//
// The goal the guidance points at (the edge arrow, the stick's hand) is
// the beacon enabled last that is still enabled: when a level arms its
// next zone, that one leads. Each engine keeps its own list of them (see
// ShownBeacons).
#pragma once

#include <cstdint>

#include "platform/core/slot_list.h"
#include "platform/reflect/builder.h"

namespace engine {
class Engine;
}

class GoalBeacon : public engine::Component {
  ENGINE_COMPONENT(GoalBeacon, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<GoalBeacon>& b);

  engine::Ref<engine::SceneObject> ring;    // breathes: scale and glow
  engine::Ref<engine::SceneObject> marker;  // bounces above the ring
  float pulseSeconds = 1.4f;                // one breath of the ring
  float pulseGrow = 0.15f;                  // the ring's growth at the top of a breath, a fraction of its size
  float glowLow = 0.35f, glowHigh = 0.85f;  // the ring's opacity over a breath
  float bounceSeconds = 0.9f;               // one bounce of the marker
  float bounceHeight = 0.35f;               // metres

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The point the guidance leads to (the ring's centre on the floor, else
  // the beacon's own place).
  engine::Vec3 GoalPoint() const;
  // The goal of `e` now, or null when no beacon is shown.
  static GoalBeacon* Current(engine::Engine& e);

 private:
  void Apply();
  friend class ShownBeacons;
  float time_ = 0;
  uint64_t shownOrder_ = 0;               // when it was last shown, in its engine's count
  uint32_t shownSlot_ = engine::kNoSlot;  // its place in its engine's list of shown beacons
  bool haveBase_ = false;
  engine::Vec3 ringScale_, markerPosition_;
};
