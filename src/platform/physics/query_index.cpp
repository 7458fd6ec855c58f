/*
 * Answers box and ray queries from an array of (cell key, item) pairs sorted by key. Build picks
 * the cell size and puts each box either in that array or, when it would cover too many cells, in
 * a side list that both queries go through in full. A query begins with NewQuery, then finds cells
 * by binary search in Visit, while Mark drops an item already met in another cell. The marks
 * change inside const methods, so two queries on one index must not overlap, neither from two
 * threads nor from a Cast callback that queries the same index.
 */
#include "platform/physics/query_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A box over 4 x 4 x 4 cells is still gridded; 5 x 4 x 4 makes 80 and goes to large_.
constexpr int64_t kMaxCellsPerBox = 64;
// Kept below 2^20 = 1,048,576, so an index plus the offset in Key fits its 21 bits without
// wrapping.
constexpr float kMaxCellIndex = 1e6f;

// The cast truncates toward zero, so one is taken off when that rounded up: -1.5 becomes -1, then
// -2, while -2.0 stays. The value must fit int32_t.
int32_t Floor(float v) {
  int32_t i = int32_t(v);
  return i - (v < float(i));
}

float Axis(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

}  // namespace

uint64_t QueryIndex::Key(int32_t x, int32_t y, int32_t z) {
  // 21 bits each, offset so negative cells sort too.
  auto part = [](int32_t v) { return uint64_t(uint32_t(v + (1 << 20)) & 0x1FFFFF); };
  return part(x) << 42 | part(y) << 21 | part(z);
}

void QueryIndex::Build(const std::vector<Bounds>& boxes) {
  boxes_ = boxes;
  cells_.clear();
  large_.clear();
  // Stamps and counter both restart at 0; the first NewQuery moves to 1, so no item starts out
  // marked.
  stamp_.assign(boxes.size(), 0);
  query_ = 0;
  if (boxes.empty()) return;
  std::vector<float> extents;
  extents.reserve(boxes.size());
  bool first = true;
  for (const Bounds& b : boxes) {
    Vec3 s = b.Size();
    float e = std::max({s.x, s.y, s.z});
    if (std::isfinite(e)) extents.push_back(e);
    if (!std::isfinite(e)) continue;
    // The first finite box replaces all_, which may still hold the region of an earlier Build.
    if (first) all_ = b;
    all_.Encapsulate(b.min);
    all_.Encapsulate(b.max);
    first = false;
  }
  float cell = 1;
  if (!extents.empty()) {
    auto mid = extents.begin() + std::ptrdiff_t(extents.size() / 2);
    // Puts the median in place without a full sort. With a median extent of 3 the cell is 6, so a
    // median box touches at most two cells per axis.
    std::nth_element(extents.begin(), mid, extents.end());
    cell = 2 * *mid;
  }
  // Boxes without size give a cell of 0, and doubling may overflow; both fall back to 1.
  if (!(cell > 0) || !std::isfinite(cell)) cell = 1;
  cell_ = cell;
  inv_ = 1.0f / cell;
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    Vec3 lo = boxes[i].min * inv_, hi = boxes[i].max * inv_;
    float reach = std::max(
        {std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x), std::fabs(hi.y), std::fabs(hi.z)});
    // Must come before Floor and Key, which need indices in range. The negated comparison also
    // catches NaN.
    if (!(reach <= kMaxCellIndex)) {
      if (std::isfinite(reach)) large_.push_back(i);  // NaN: found by nothing
      continue;
    }
    int32_t x0 = Floor(lo.x), x1 = Floor(hi.x), y0 = Floor(lo.y), y1 = Floor(hi.y), z0 = Floor(lo.z), z1 = Floor(hi.z);
    // Widened before multiplying: 2,000,001 cells on each axis make about 8e18, which fits int64_t
    // only.
    if (int64_t(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1) > kMaxCellsPerBox) {
      large_.push_back(i);
      continue;
    }
    for (int32_t x = x0; x <= x1; ++x)
      for (int32_t y = y0; y <= y1; ++y)
        for (int32_t z = z0; z <= z1; ++z) cells_.push_back({Key(x, y, z), i});
  }
  std::sort(cells_.begin(), cells_.end());
}

void QueryIndex::NewQuery() const {
  if (++query_ == 0) {  // wrapped: forget every old mark
    std::fill(stamp_.begin(), stamp_.end(), 0);
    query_ = 1;
  }
}

bool QueryIndex::Mark(uint32_t item) const {
  if (stamp_[item] == query_) return false;
  stamp_[item] = query_;
  return true;
}

void QueryIndex::Visit(int32_t x, int32_t y, int32_t z, std::vector<uint32_t>& out) const {
  uint64_t k = Key(x, y, z);
  // Ties sort by item, so item 0 lands at or before the cell's first entry.
  auto it = std::lower_bound(cells_.begin(), cells_.end(), Entry{k, 0});
  for (; it != cells_.end() && it->key == k; ++it)
    if (Mark(it->item)) out.push_back(it->item);
}

void QueryIndex::Overlapping(const Bounds& box, std::vector<uint32_t>& out) const {
  out.clear();
  if (boxes_.empty()) return;
  NewQuery();
  for (uint32_t l : large_)
    if (Mark(l) && boxes_[l].Intersects(box)) out.push_back(l);
  Bounds b{Vec3{std::max(box.min.x, all_.min.x), std::max(box.min.y, all_.min.y), std::max(box.min.z, all_.min.z)},
           Vec3{std::min(box.max.x, all_.max.x), std::min(box.max.y, all_.max.y), std::min(box.max.z, all_.max.z)}};
  if (b.min.x > b.max.x || b.min.y > b.max.y || b.min.z > b.max.z) return;
  Vec3 lo = b.min * inv_, hi = b.max * inv_;
  int32_t x0 = Floor(lo.x), x1 = Floor(hi.x), y0 = Floor(lo.y), y1 = Floor(hi.y), z0 = Floor(lo.z), z1 = Floor(hi.z);
  // Items from large_ were tested above, so the filter below starts after them.
  size_t first = out.size();
  if (int64_t(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1) > int64_t(cells_.size())) {
    // Wider than the whole index: every gridded item instead.
    for (const Entry& e : cells_)
      if (Mark(e.item)) out.push_back(e.item);
  } else {
    for (int32_t x = x0; x <= x1; ++x)
      for (int32_t y = y0; y <= y1; ++y)
        for (int32_t z = z0; z <= z1; ++z) Visit(x, y, z, out);
  }
  // Keep only boxes that really meet.
  size_t w = first;
  for (size_t r = first; r < out.size(); ++r)
    if (boxes_[out[r]].Intersects(box)) out[w++] = out[r];
  out.resize(w);
}

void QueryIndex::Cast(Vec3 origin, Vec3 dir, float maxDistance, float radius,
                      const std::function<float(uint32_t)>& test) const {
  if (boxes_.empty()) return;
  NewQuery();
  float best = std::numeric_limits<float>::infinity();
  auto consider = [&](uint32_t item) {
    float d = test(item);
    if (d >= 0 && d < best) best = d;
  };
  for (uint32_t l : large_)
    if (Mark(l)) consider(l);
  // Clip the segment to the gridded region grown by the radius.
  Vec3 g{radius, radius, radius};
  Bounds region{all_.min - g, all_.max + g};
  float t0 = 0, t1 = maxDistance;
  for (int i = 0; i < 3; ++i) {
    float o = Axis(origin, i), d = Axis(dir, i), lo = Axis(region.min, i), hi = Axis(region.max, i);
    if (std::fabs(d) < 1e-12f) {
      if (o < lo || o > hi) return;
      continue;
    }
    float a = (lo - o) / d, b = (hi - o) / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return;
  }
  // Grid walk (Amanatides and Woo) over cells, each widened by the radius.
  const int32_t grow = int32_t(std::ceil(radius * inv_));
  // Starts where the segment enters the region, so a distant origin costs no empty cells.
  Vec3 p = (origin + dir * t0) * inv_;
  int32_t c[3] = {Floor(p.x), Floor(p.y), Floor(p.z)};
  int32_t step[3];
  float next[3], delta[3];
  for (int i = 0; i < 3; ++i) {
    float d = Axis(dir, i);
    step[i] = d > 0 ? 1 : d < 0 ? -1 : 0;
    if (step[i] == 0) {
      next[i] = delta[i] = std::numeric_limits<float>::infinity();
      continue;
    }
    float boundary = float(c[i] + (step[i] > 0 ? 1 : 0)) * cell_;
    // Distances are measured from the origin, like t1. With cell 4, index 2, origin 1 and
    // direction 0.5, the boundary is 12, next is 22 and delta 8.
    next[i] = (boundary - Axis(origin, i)) / d;
    delta[i] = cell_ / std::fabs(d);
  }
  std::vector<uint32_t> found;
  float entered = t0;
  for (int guard = 0; guard < 1 << 20; ++guard) {
    // Nothing beyond this cell can be nearer than a hit before its entry,
    // less the radius the cells were widened by.
    if (best < entered - radius - cell_) return;
    found.clear();
    for (int32_t x = c[0] - grow; x <= c[0] + grow; ++x)
      for (int32_t y = c[1] - grow; y <= c[1] + grow; ++y)
        for (int32_t z = c[2] - grow; z <= c[2] + grow; ++z) Visit(x, y, z, found);
    for (uint32_t item : found) consider(item);
    int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
    entered = next[axis];
    if (entered > t1) return;
    c[axis] += step[axis];
    next[axis] += delta[axis];
  }
}

}  // namespace engine
