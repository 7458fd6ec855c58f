// The goal beacons shown in one engine, and which of them leads: the one
// enabled last that still shows (a level arms its next zone last). Each
// engine keeps its own, so engines side by side in one process (as tests
// make) never see each other's goals.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/system.h"

namespace engine {
class Engine;
}

class GoalBeacon;

class ShownBeacons : public engine::System {
 public:
  explicit ShownBeacons(engine::Engine&) {}

  // From the beacon's OnEnable and OnDisable.
  void Show(GoalBeacon& b);
  void Hide(GoalBeacon& b);
  // The beacon that leads, or null when none shows.
  GoalBeacon* Leading() const;

 private:
  std::vector<GoalBeacon*> shown_;
  uint64_t lastShown_ = 0;
};
