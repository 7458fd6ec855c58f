// Enter / stay / exit from a sorted diff of the previous and the current
// overlap sets, shared by the 2D and 3D worlds. Pairs are keyed by the
// creation order of their colliders (lower first) and by kind, so events
// come out in a stable order and a pair that turns from solid to trigger
// exits as one kind and enters as the other.
#pragma once
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

template <class C, class B, class M>
class ContactTracker {
 public:
  struct Pair {
    uint64_t lo = 0, hi = 0;  // creation orders of a and b
    bool trigger = false;
    // The callbacks the listeners of either side handled when the step
    // began (all, when that was not known).
    uint8_t handles = 0xFF;
    // Refs, as callbacks may tear objects down before the step ends.
    Ref<C> a, b;
    Ref<B> ba, bb;  // their bodies, if any
    M manifold{};   // normal from a toward b
  };
  // One step's enters and exits, by kind ([0] triggers, [1] collisions), in
  // key order: indices into the current pairs (enters) or into Previous()
  // (exits). Every current pair of a kind stays, new ones included.
  struct Changes {
    std::vector<uint32_t> enter[2], exit[2];
  };

  // `pairs` sorted by (lo, hi, trigger); one merge with the previous step's.
  // Delivery order: trigger enter, stay, exit, then the same for
  // collisions; key order within each.
  void Diff(const std::vector<Pair>& cur, Changes& out) const {
    for (int k = 0; k < 2; ++k) out.enter[k].clear(), out.exit[k].clear();
    size_t i = 0, j = 0;
    while (i < cur.size() || j < previous_.size()) {
      if (j >= previous_.size() || (i < cur.size() && Key(cur[i]) < Key(previous_[j]))) {
        out.enter[cur[i].trigger ? 0 : 1].push_back(uint32_t(i));  // new
        ++i;
      } else if (i >= cur.size() || Key(previous_[j]) < Key(cur[i])) {
        out.exit[previous_[j].trigger ? 0 : 1].push_back(uint32_t(j));  // gone
        ++j;
      } else {  // in both
        ++i, ++j;
      }
    }
  }
  // A pair of the last step (for its exit).
  const Pair& Previous(uint32_t j) const { return previous_[j]; }

  // Keeps the pairs whose enter went out, for the next step's diff; a pair
  // whose enter was skipped never exits. Takes the pairs' storage and gives
  // back the previous step's, to be refilled.
  void Commit(std::vector<Pair>& pairs, const std::vector<char>& keep) {
    size_t out = 0;
    for (size_t i = 0; i < pairs.size(); ++i)
      if (keep[i]) {
        if (out != i) pairs[out] = std::move(pairs[i]);
        ++out;
      }
    pairs.resize(out);
    previous_.swap(pairs);
    pairs.clear();
  }
  // Pairs overlapping after the last step.
  size_t Count() const { return previous_.size(); }
  void Clear() { previous_.clear(); }

 private:
  template <class P>
  static auto Key(const P& p) {
    return std::make_tuple(p.lo, p.hi, p.trigger);
  }

  std::vector<Pair> previous_;
};

}  // namespace engine
