// Sort and sweep over world bounds. The order along the sweep axis is kept
// from step to step, so a step with slowly moving colliders costs a nearly
// linear re-sort plus the overlaps found; a scrambled order falls back to
// a full sort.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class BroadPhase {
 public:
  using Pair = std::pair<uint32_t, uint32_t>;
  // Pairs (i < j) of boxes that overlap, touching included. `version` must
  // change whenever boxes are added, removed or reordered.
  void FindPairs(const std::vector<Bounds>& boxes, uint64_t version, std::vector<Pair>& out);

 private:
  void Rebuild(const std::vector<Bounds>& boxes);
  bool Resort(const std::vector<Bounds>& boxes);  // false: too scrambled
  static int WidestAxis(const std::vector<Bounds>& boxes);

  std::vector<uint32_t> order_;
  std::vector<float> keys_;
  uint64_t version_ = ~uint64_t(0);
  int axis_ = 0;
  int stepsSinceAxisCheck_ = 0;
};

}  // namespace engine
