// Uniform grid over world bounds, hashed into buckets. The cell size
// follows the median collider, so each box covers a few cells and a step
// costs about the same per collider at any count; boxes far larger than
// the cells are checked against every box instead.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class BroadPhase {
 public:
  using Pair = std::pair<uint32_t, uint32_t>;
  // Pairs (i < j) of boxes that overlap, touching included, each once.
  void FindPairs(const std::vector<Bounds>& boxes, std::vector<Pair>& out);

 private:
  struct Cell {
    int32_t x, y, z;
    uint32_t box;
    uint32_t bucket;
  };
  struct LowCell {
    int32_t x, y, z;  // the cell of a box's low corner
  };
  // A cell's entry once sorted into its bucket.
  struct Entry {
    int32_t x, y, z;
    uint32_t box;
    Bounds bounds;
    LowCell low;
  };
  float CellSize(const std::vector<Bounds>& boxes);
  void SortIntoBuckets(const std::vector<Bounds>& boxes);

  std::vector<float> extents_;
  std::vector<LowCell> low_;
  std::vector<Cell> cells_;
  std::vector<Entry> sorted_;
  std::vector<uint32_t> cursor_, large_;
};

}  // namespace engine
