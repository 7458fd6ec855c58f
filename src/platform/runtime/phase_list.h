// The components that take part in one per-frame phase, in creation order.
// Removal leaves a hole; additions during a pass wait for the next pass.
// Holes are compacted after a pass (or once they are most of the list).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

class PhaseList {
 public:
  void Add(Component* c) {
    if (iterating_) pending_.push_back(c);
    else Insert(c);
  }
  // Leaves a hole, found by binary search on the creation orders kept
  // beside the items (holes keep their order), so tearing down a scene
  // of many components costs no more than building it.
  void Remove(Component* c) {
    auto it = std::find(pending_.begin(), pending_.end(), c);
    if (it != pending_.end()) {
      pending_.erase(it);
      return;
    }
    size_t i = Find(c);
    if (i == items_.size()) return;
    items_[i] = nullptr;
    ++holes_;
    if (!iterating_ && holes_ > kCompactAt && holes_ * 2 > items_.size()) Compact();
  }
  // Calls fn(c) for every component present when the pass began.
  template <class F>
  void ForEach(F&& fn) {
    iterating_ = true;
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
      if (Component* c = items_[i]) fn(c);
    EndPass();
  }
  // Calls `method` on every component present when the pass began; an
  // exception from one is reported and the pass goes on with the next. The
  // try block sits outside the tight loop, so the happy path is a plain
  // loop of virtual calls.
  template <class Call, class Report>
  void Run(Call&& call, Report&& report) {
    iterating_ = true;
    const size_t n = items_.size();
    size_t i = 0;
    while (i < n) {
      try {
        for (; i < n; ++i)
          if (Component* c = items_[i]) call(c);
      } catch (...) {
        report(items_[i]);
        ++i;
      }
    }
    EndPass();
  }
  size_t Size() const { return items_.size() - holes_ + pending_.size(); }

 private:
  static constexpr size_t kCompactAt = 64;
  void EndPass() {
    iterating_ = false;
    if (holes_) Compact();
    for (Component* c : pending_) Insert(c);
    pending_.clear();
  }
  void Compact() {
    size_t out = 0;
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i]) {
        items_[out] = items_[i];
        orders_[out] = orders_[i];
        ++out;
      }
    items_.resize(out);
    orders_.resize(out);
    holes_ = 0;
  }
  // The slot of `c`, or items_.size().
  size_t Find(Component* c) const {
    const uint64_t order = c->CreationOrder();
    for (size_t i = size_t(std::lower_bound(orders_.begin(), orders_.end(), order) - orders_.begin());
         i < orders_.size() && orders_[i] == order; ++i)
      if (items_[i] == c) return i;
    return items_.size();
  }
  void Insert(Component* c) {
    const uint64_t order = c->CreationOrder();
    if (orders_.empty() || orders_.back() < order) {  // the usual case: a newer component
      items_.push_back(c);
      orders_.push_back(order);
      return;
    }
    size_t pos = size_t(std::lower_bound(orders_.begin(), orders_.end(), order) - orders_.begin());
    for (size_t i = pos; i < orders_.size() && orders_[i] == order; ++i)
      if (items_[i] == c) return;
    items_.insert(items_.begin() + std::ptrdiff_t(pos), c);
    orders_.insert(orders_.begin() + std::ptrdiff_t(pos), order);
  }
  std::vector<Component*> items_, pending_;  // items_ may hold holes (null)
  std::vector<uint64_t> orders_;             // creation order of each slot
  size_t holes_ = 0;
  bool iterating_ = false;
};

}  // namespace engine
