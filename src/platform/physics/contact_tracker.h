// Enter / stay / exit from a sorted diff of the previous and the current
// overlap sets, shared by the 2D and 3D worlds. Pairs are keyed by the
// creation order of their colliders (lower first) and by kind, so events
// come out in a stable order and a pair that turns from solid to trigger
// exits as one kind and enters as the other.
#pragma once
#include <cstdint>
#include <tuple>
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
    // Refs, as callbacks may tear objects down before the step ends.
    Ref<C> a, b;
    Ref<B> ba, bb;  // their bodies, if any
    M manifold{};   // normal from a toward b
  };
  struct Event {
    ContactPhase phase;
    bool trigger;
    Ref<C> a, b;
    Ref<B> ba, bb;
    M manifold{};
    int pair = -1;  // index into the current pairs; -1 for exits
  };

  // `pairs` sorted by (lo, hi, trigger). Delivery order: trigger enter,
  // stay, exit, then the same for collisions; key order within each.
  void Diff(const std::vector<Pair>& pairs, std::vector<Event>& out) const {
    out.clear();
    for (bool trigger : {true, false})
      for (ContactPhase phase : {ContactPhase::Enter, ContactPhase::Stay, ContactPhase::Exit})
        Merge(pairs, trigger, phase, out);
  }

  // Keeps the pairs whose enter went out, for the next step's diff; a pair
  // whose enter was skipped never exits.
  void Commit(const std::vector<Pair>& pairs, const std::vector<char>& keep) {
    previous_.clear();
    for (size_t i = 0; i < pairs.size(); ++i)
      if (keep[i]) {
        const Pair& p = pairs[i];
        previous_.push_back({p.lo, p.hi, p.trigger, p.a, p.b, p.ba, p.bb});
      }
  }
  // Pairs overlapping after the last step.
  size_t Count() const { return previous_.size(); }
  void Clear() { previous_.clear(); }

 private:
  struct Stored {
    uint64_t lo, hi;
    bool trigger;
    Ref<C> a, b;
    Ref<B> ba, bb;
  };
  template <class P>
  static auto Key(const P& p) {
    return std::make_tuple(p.lo, p.hi, p.trigger);
  }

  void Merge(const std::vector<Pair>& cur, bool trigger, ContactPhase phase, std::vector<Event>& out) const {
    size_t i = 0, j = 0;
    while (i < cur.size() || j < previous_.size()) {
      bool takeCur = j >= previous_.size() || (i < cur.size() && Key(cur[i]) <= Key(previous_[j]));
      bool takePrev = i >= cur.size() || (j < previous_.size() && Key(previous_[j]) <= Key(cur[i]));
      if (takeCur && takePrev) {  // in both: stay
        if (cur[i].trigger == trigger && phase == ContactPhase::Stay) Emit(cur[i], int(i), phase, out);
        ++i, ++j;
      } else if (takeCur) {  // new: enter, and stay in the same step
        if (cur[i].trigger == trigger && phase != ContactPhase::Exit) Emit(cur[i], int(i), phase, out);
        ++i;
      } else {  // gone: exit
        const Stored& s = previous_[j];
        if (s.trigger == trigger && phase == ContactPhase::Exit)
          out.push_back({phase, s.trigger, s.a, s.b, s.ba, s.bb, M{}, -1});
        ++j;
      }
    }
  }
  static void Emit(const Pair& p, int index, ContactPhase phase, std::vector<Event>& out) {
    out.push_back({phase, p.trigger, p.a, p.b, p.ba, p.bb, p.manifold, index});
  }

  std::vector<Stored> previous_;
};

}  // namespace engine
