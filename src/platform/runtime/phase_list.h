// The components that take part in one per-frame phase, in creation order.
// Removal during a pass leaves a hole; additions during a pass wait for
// the next pass. Holes are compacted after the pass.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

class PhaseList {
 public:
  void Add(Component* c) {
    if (iterating_) pending_.push_back(c);
    else Insert(c);
  }
  void Remove(Component* c) {
    auto it = std::find(pending_.begin(), pending_.end(), c);
    if (it != pending_.end()) {
      pending_.erase(it);
      return;
    }
    auto pos = Find(c);
    if (pos == items_.end() || *pos != c) return;
    if (iterating_) {
      *pos = nullptr;
      holes_ = true;
    } else {
      items_.erase(pos);
    }
  }
  // Calls fn(c) for every component present when the pass began.
  template <class F>
  void ForEach(F&& fn) {
    iterating_ = true;
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
      if (Component* c = items_[i]) fn(c);
    iterating_ = false;
    if (holes_) {
      items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
      holes_ = false;
    }
    for (Component* c : pending_) Insert(c);
    pending_.clear();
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
    iterating_ = false;
    if (holes_) {
      items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
      holes_ = false;
    }
    for (Component* c : pending_) Insert(c);
    pending_.clear();
  }
  size_t Size() const { return items_.size() + pending_.size(); }

 private:
  std::vector<Component*>::iterator Find(Component* c) {
    // Holes break the ordering of a binary search; they exist only
    // during a pass, so search linearly then.
    if (holes_) return std::find(items_.begin(), items_.end(), c);
    return std::lower_bound(items_.begin(), items_.end(), c, [](Component* a, Component* b) {
      return a->CreationOrder() < b->CreationOrder();
    });
  }
  void Insert(Component* c) {
    auto pos = std::lower_bound(items_.begin(), items_.end(), c, [](Component* a, Component* b) {
      return a->CreationOrder() < b->CreationOrder();
    });
    if (pos != items_.end() && *pos == c) return;
    items_.insert(pos, c);
  }
  std::vector<Component*> items_, pending_;
  bool iterating_ = false, holes_ = false;
};

}  // namespace engine
