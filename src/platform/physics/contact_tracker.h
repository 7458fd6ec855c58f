// Enter / stay / exit from a sorted diff of the previous and the current
// overlap sets, shared by the 2D and 3D worlds. Pairs are keyed by the
// creation order of their colliders (lower first) and by kind, so events
// come out in a stable order and a pair that turns from solid to trigger
// exits as one kind and enters as the other.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

template <class C, class B, class M>
class ContactTracker {
 public:
  struct Key {
    uint64_t lo = 0, hi = 0;  // creation orders of a and b
    bool trigger = false;
    // The callbacks the listeners of either side handled when the step
    // began (all, when that was not known).
    uint8_t handles = 0xFF;
    uint32_t manifold = 0;  // collisions: where in Pairs::manifolds
    bool operator<(const Key& o) const {
      if (lo != o.lo) return lo < o.lo;
      if (hi != o.hi) return hi < o.hi;
      return trigger < o.trigger;
    }
  };
  // Refs, as callbacks may tear objects down before the step ends.
  struct Sides {
    Ref<C> a, b;
    Ref<B> ba, bb;  // their bodies, if any
  };
  // One step's pairs side by side: the keys (all the diff reads) packed,
  // manifolds only for collisions (trigger callbacks take none).
  struct Pairs {
    std::vector<Key> keys;
    std::vector<Sides> sides;
    std::vector<M> manifolds;  // normal from a toward b
    size_t Size() const { return keys.size(); }
    void Clear() {
      keys.clear();
      sides.clear();
      manifolds.clear();
    }
    void Add(Key k, const Sides& s, const M& m) {
      if (!k.trigger) {
        k.manifold = uint32_t(manifolds.size());
        manifolds.push_back(m);
      }
      keys.push_back(k);
      sides.push_back(s);
    }
    // The manifold of pair i (none for triggers).
    M Manifold(size_t i) const { return keys[i].trigger ? M{} : manifolds[keys[i].manifold]; }
  };
  // One step's enters and exits, by kind ([0] triggers, [1] collisions), in
  // key order: indices into Current() (enters) or into Previous() (exits).
  // Every current pair of a kind stays, new ones included.
  struct Changes {
    std::vector<uint32_t> enter[2], exit[2];
  };

  // This step's pairs, to be filled in key order (lo, hi, trigger).
  Pairs& Current() { return current_; }
  const Pairs& Current() const { return current_; }
  // The pairs kept after the last step.
  const Pairs& Previous() const { return previous_; }

  // One merge of the current pairs with the previous ones. Delivery order:
  // trigger enter, stay, exit, then the same for collisions; key order
  // within each.
  void Diff(Changes& out) const {
    for (int k = 0; k < 2; ++k) out.enter[k].clear(), out.exit[k].clear();
    const std::vector<Key>& cur = current_.keys;
    const std::vector<Key>& prev = previous_.keys;
    size_t i = 0, j = 0;
    while (i < cur.size() && j < prev.size()) {
      if (cur[i] < prev[j]) {
        out.enter[cur[i].trigger ? 0 : 1].push_back(uint32_t(i));  // new
        ++i;
      } else if (prev[j] < cur[i]) {
        out.exit[prev[j].trigger ? 0 : 1].push_back(uint32_t(j));  // gone
        ++j;
      } else {  // in both
        ++i, ++j;
      }
    }
    for (; i < cur.size(); ++i) out.enter[cur[i].trigger ? 0 : 1].push_back(uint32_t(i));
    for (; j < prev.size(); ++j) out.exit[prev[j].trigger ? 0 : 1].push_back(uint32_t(j));
  }

  // Keeps the current pairs whose enter went out, for the next step's diff
  // (a pair whose enter was skipped never exits), and empties Current().
  void Commit(const std::vector<char>& keep) {
    size_t out = 0;
    for (size_t i = 0; i < current_.Size(); ++i)
      if (keep[i]) {
        if (out != i) {
          current_.keys[out] = current_.keys[i];
          current_.sides[out] = current_.sides[i];
        }
        ++out;
      }
    current_.keys.resize(out);
    current_.sides.resize(out);
    current_.manifolds.clear();  // exits take none
    std::swap(previous_, current_);
    current_.Clear();
  }
  // Pairs overlapping after the last step.
  size_t Count() const { return previous_.Size(); }
  void Clear() {
    previous_.Clear();
    current_.Clear();
  }

 private:
  Pairs current_, previous_;
};

}  // namespace engine
