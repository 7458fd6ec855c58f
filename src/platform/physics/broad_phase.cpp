#include "platform/physics/broad_phase.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {
float Along(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
constexpr int kAxisCheckPeriod = 32;
}  // namespace

int BroadPhase::WidestAxis(const std::vector<Bounds>& boxes) {
  // The axis along which the centres spread most separates best.
  double sum[3] = {0, 0, 0}, sum2[3] = {0, 0, 0};
  for (const Bounds& b : boxes) {
    Vec3 c = b.Center();
    const double v[3] = {c.x, c.y, c.z};
    for (int i = 0; i < 3; ++i) {
      sum[i] += v[i];
      sum2[i] += v[i] * v[i];
    }
  }
  const double n = boxes.empty() ? 1.0 : double(boxes.size());
  int best = 0;
  double bestVar = -1;
  for (int i = 0; i < 3; ++i) {
    double var = sum2[i] / n - (sum[i] / n) * (sum[i] / n);
    if (var > bestVar * 1.0001) {
      best = i;
      bestVar = var;
    }
  }
  return best;
}

void BroadPhase::Rebuild(const std::vector<Bounds>& boxes) {
  axis_ = WidestAxis(boxes);
  order_.resize(boxes.size());
  std::iota(order_.begin(), order_.end(), 0u);
  std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
    float ka = Along(boxes[a].min, axis_), kb = Along(boxes[b].min, axis_);
    return ka < kb || (ka == kb && a < b);
  });
  keys_.resize(boxes.size());
  for (size_t k = 0; k < order_.size(); ++k) keys_[k] = Along(boxes[order_[k]].min, axis_);
}

bool BroadPhase::Resort(const std::vector<Bounds>& boxes) {
  const size_t n = order_.size();
  for (size_t k = 0; k < n; ++k) keys_[k] = Along(boxes[order_[k]].min, axis_);
  size_t budget = 8 * n + 64;
  for (size_t k = 1; k < n; ++k) {
    float key = keys_[k];
    uint32_t id = order_[k];
    size_t j = k;
    while (j > 0 && (keys_[j - 1] > key || (keys_[j - 1] == key && order_[j - 1] > id))) {
      keys_[j] = keys_[j - 1];
      order_[j] = order_[j - 1];
      --j;
      if (--budget == 0) {
        keys_[j] = key;
        order_[j] = id;
        return false;
      }
    }
    keys_[j] = key;
    order_[j] = id;
  }
  return true;
}

void BroadPhase::FindPairs(const std::vector<Bounds>& boxes, uint64_t version, std::vector<Pair>& out) {
  out.clear();
  if (version != version_ || order_.size() != boxes.size()) {
    version_ = version;
    stepsSinceAxisCheck_ = 0;
    Rebuild(boxes);
  } else if (++stepsSinceAxisCheck_ >= kAxisCheckPeriod) {
    stepsSinceAxisCheck_ = 0;
    if (WidestAxis(boxes) != axis_) Rebuild(boxes);
    else if (!Resort(boxes)) Rebuild(boxes);
  } else if (!Resort(boxes)) {
    Rebuild(boxes);
  }
  const size_t n = order_.size();
  for (size_t k = 0; k < n; ++k) {
    const Bounds& a = boxes[order_[k]];
    const float end = Along(a.max, axis_);
    for (size_t l = k + 1; l < n && keys_[l] <= end; ++l) {
      const Bounds& b = boxes[order_[l]];
      if (!a.Intersects(b)) continue;
      uint32_t i = order_[k], j = order_[l];
      out.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
}

}  // namespace engine
