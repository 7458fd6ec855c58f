// The index 3D queries search instead of every collider: world bounds
// hashed into a uniform grid whose cell follows the median collider, so a
// ray visits the cells along it (nearest first, stopping once a hit is
// nearer than the next cell) and an overlap only the cells it covers.
// Boxes far larger than a cell are kept aside and always tested.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class QueryIndex {
 public:
  // Replaces the contents; item i is boxes[i].
  void Build(const std::vector<Bounds>& boxes);
  size_t Size() const { return boxes_.size(); }

  // Items whose boxes may meet `box`, each once, in no set order.
  void Overlapping(const Bounds& box, std::vector<uint32_t>& out) const;
  // Items whose boxes grown by `radius` may meet the segment from
  // `origin` along unit `dir` for `maxDistance` (may be infinite). `test`
  // returns the item's exact hit distance or a negative number; the walk
  // stops once the nearest hit so far is nearer than the next cell.
  void Cast(Vec3 origin, Vec3 dir, float maxDistance, float radius,
            const std::function<float(uint32_t item)>& test) const;

 private:
  struct Entry {
    uint64_t key;
    uint32_t item;
    bool operator<(const Entry& o) const { return key < o.key || (key == o.key && item < o.item); }
  };
  static uint64_t Key(int32_t x, int32_t y, int32_t z);
  void Visit(int32_t x, int32_t y, int32_t z, std::vector<uint32_t>& out) const;
  bool Mark(uint32_t item) const;  // false when already seen in this query
  void NewQuery() const;

  std::vector<Bounds> boxes_;
  std::vector<Entry> cells_;  // sorted by key
  std::vector<uint32_t> large_;
  Bounds all_{};
  float cell_ = 1, inv_ = 1;
  mutable std::vector<uint32_t> stamp_;
  mutable uint32_t query_ = 0;
};

}  // namespace engine
