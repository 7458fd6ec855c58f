#include "platform/physics/broad_phase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

constexpr int64_t kMaxCellsPerBox = 64;
constexpr float kMaxCellIndex = 1e9f;

uint32_t Hash(int32_t x, int32_t y, int32_t z) {
  // Pack, then the 64-bit finaliser of MurmurHash3 spreads every input bit.
  uint64_t h = (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(uint32_t(y)) << 21) ^ uint64_t(uint32_t(z));
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return uint32_t(h);
}

// floor() for values well inside the int range, without a library call.
int32_t CellIndex(float scaled) {
  int32_t i = int32_t(scaled);
  return i - (scaled < float(i));
}

}  // namespace

float BroadPhase::CellSize(const std::vector<Bounds>& boxes) {
  extents_.clear();
  for (const Bounds& b : boxes) {
    Vec3 s = b.Size();
    extents_.push_back(std::max({s.x, s.y, s.z}));
  }
  auto mid = extents_.begin() + std::ptrdiff_t(extents_.size() / 2);
  std::nth_element(extents_.begin(), mid, extents_.end());
  float cell = 2 * *mid;
  if (!(cell > 0) || !std::isfinite(cell)) {
    // Mostly points: spread by the largest extent instead, or unit cells.
    float largest = *std::max_element(extents_.begin(), extents_.end());
    cell = std::isfinite(largest) && largest > 0 ? largest : 1.0f;
  }
  return cell;
}

void BroadPhase::SortIntoBuckets(const std::vector<Bounds>& boxes) {
  size_t buckets = 16;
  while (buckets < cells_.size()) buckets *= 2;
  const uint32_t mask = uint32_t(buckets - 1);
  cursor_.assign(buckets, 0);
  for (Cell& c : cells_) {
    c.bucket = Hash(c.x, c.y, c.z) & mask;
    ++cursor_[c.bucket];
  }
  uint32_t start = 0;
  for (uint32_t& n : cursor_) {
    uint32_t count = n;
    n = start;
    start += count;
  }
  // Each box's bounds and low cell go along, so the pair tests read one
  // bucket's entries in a row instead of looking every box up.
  sorted_.resize(cells_.size());
  for (const Cell& c : cells_) sorted_[cursor_[c.bucket]++] = {c.x, c.y, c.z, c.box, boxes[c.box], low_[c.box]};
  // cursor_[b] is now the end of bucket b.
}

void BroadPhase::FindPairs(const std::vector<Bounds>& boxes, std::vector<Pair>& out) {
  cells_.clear();
  large_.clear();
  if (boxes.size() < 2) {
    out.clear();
    return;
  }
  const float inv = 1.0f / CellSize(boxes);
  low_.resize(boxes.size());
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    Vec3 lo = boxes[i].min * inv, hi = boxes[i].max * inv;
    float reach = std::max(
        {std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x), std::fabs(hi.y), std::fabs(hi.z)});
    if (!(reach <= kMaxCellIndex)) {
      if (std::isfinite(reach)) large_.push_back(i);  // NaN or infinite: touches nothing
      continue;
    }
    int32_t x0 = CellIndex(lo.x), x1 = CellIndex(hi.x), y0 = CellIndex(lo.y), y1 = CellIndex(hi.y);
    int32_t z0 = CellIndex(lo.z), z1 = CellIndex(hi.z);
    low_[i] = {x0, y0, z0};
    if (int64_t(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1) > kMaxCellsPerBox) {
      large_.push_back(i);
      continue;
    }
    for (int32_t x = x0; x <= x1; ++x)
      for (int32_t y = y0; y <= y1; ++y)
        for (int32_t z = z0; z <= z1; ++z) cells_.push_back({x, y, z, i, 0});
  }
  SortIntoBuckets(boxes);

  // Each test is written without branches on its outcome (about one in
  // three boxes sharing a cell overlap, which no predictor guesses): the
  // pair is stored every time and kept when it counts.
  size_t found = 0;
  if (out.size() < sorted_.size()) out.resize(sorted_.size());  // last step's pairs are overwritten
  uint32_t begin = 0;
  for (uint32_t end : cursor_) {
    for (uint32_t p = begin; p + 1 < end; ++p) {
      const Entry& c = sorted_[p];
      const Bounds& a = c.bounds;
      for (uint32_t q = p + 1; q < end; ++q) {
        const Entry& d = sorted_[q];
        if ((d.x ^ c.x) | (d.y ^ c.y) | (d.z ^ c.z)) continue;  // another cell in the same bucket
        const Bounds& b = d.bounds;
        // Overlapping (touching included), and only the cell holding the
        // low corner of the overlap reports the pair: both boxes cover it,
        // so the pair comes out exactly once.
        const unsigned report =
            unsigned(a.min.x <= b.max.x) & unsigned(a.max.x >= b.min.x) & unsigned(a.min.y <= b.max.y) &
            unsigned(a.max.y >= b.min.y) & unsigned(a.min.z <= b.max.z) & unsigned(a.max.z >= b.min.z) &
            unsigned(std::max(c.low.x, d.low.x) == c.x) & unsigned(std::max(c.low.y, d.low.y) == c.y) &
            unsigned(std::max(c.low.z, d.low.z) == c.z);
        if (found == out.size()) out.resize(2 * found);
        out[found] = {std::min(c.box, d.box), std::max(c.box, d.box)};
        found += report;
      }
    }
    begin = end;
  }
  out.resize(found);

  for (uint32_t l : large_) {
    for (uint32_t j = 0; j < boxes.size(); ++j) {
      if (j == l || !boxes[l].Intersects(boxes[j])) continue;
      if (j < l && std::binary_search(large_.begin(), large_.end(), j)) continue;  // found from j already
      out.emplace_back(std::min(l, j), std::max(l, j));
    }
  }
}

}  // namespace engine
