// The fixed step shared by the 2D and 3D worlds: integrate bodies, push
// dynamic bodies out of static and kinematic colliders, then contact
// callbacks. `T` names the types and the few rules that differ:
//   Body, Collider, Shape, Manifold, Vec, Listener, Collision;
//   DefaultGravity(); Integrate(Body&, Vec gravity, float dt);
//   Simulated / Dynamic / Moving(const Body&); FreeAxes(const Body&);
//   BoxOf(const Shape&); TriggerName / CollisionName(ContactPhase);
//   Call(Listener&, ContactPhase, Collider& other) for triggers;
//   Call(Listener&, ContactPhase, Collision&) for collisions;
//   MakeCollision(self, other, selfBody, otherBody, normalTowardSelf, manifold, phase).
#pragma once
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/broad_phase.h"
#include "platform/physics/contact_dispatch.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/world_frame.h"
#include "platform/runtime/engine.h"

namespace engine {

template <class T>
class PhysicsWorld {
 public:
  using Body = typename T::Body;
  using Col = typename T::Collider;
  using Shape = typename T::Shape;
  using Manifold = typename T::Manifold;
  using Vec = typename T::Vec;

  Vec gravity = T::DefaultGravity();
  bool queriesHitTriggers = true;
  // Which layers touch which: pairs whose layers do not collide never meet.
  LayerMatrix layers;

  // Pairs overlapping after the last step.
  size_t ContactCount() const { return tracker_.Count(); }

  // Registration, from the components' OnEnable and OnDisable.
  void Add(Body& b) {
    bool changed = Insert(bodies_, b);
    bodiesChanged_ |= changed;
    bodyChanges_ += changed;
  }
  void Remove(Body& b) {
    bool changed = Erase(bodies_, b);
    bodiesChanged_ |= changed;
    bodyChanges_ += changed;
  }
  void Add(Col& c) {
    if (!Insert(colliders_, c)) return;
    ++colliderChanges_;
    listeners_.emplace_back();
  }
  void Remove(Col& c) {
    const int slot = c.slot_;
    if (!Erase(colliders_, c)) return;
    ++colliderChanges_;
    listeners_[size_t(slot)] = std::move(listeners_.back());  // follows the collider that took the slot
    listeners_.pop_back();
  }

 protected:
  explicit PhysicsWorld(Engine& e) : engine_(e) {}
  virtual ~PhysicsWorld() = default;
  // Between integration and push-out (the 3D world sweeps fast bodies).
  virtual void AfterIntegrate(float /*dt*/) {}
  const std::vector<Body*>& Bodies() const { return bodies_; }

  void Step(float dt) {
    if (stepping_) return;  // a callback that steps the engine again
    stepping_ = true;
    for (Body* b : bodies_)
      if (!DestroyPending(*b)) T::Integrate(*b, gravity, dt);
    AfterIntegrate(dt);
    Gather();
    FindCandidates();
    PushOut();
    FindContacts();
    Dispatch();
    stepping_ = false;
  }

  // Whether queries see this collider now.
  bool Queryable(const Col& c, int layerMask) const {
    if (DestroyPending(c) || (c.isTrigger && !queriesHitTriggers) || !InLayerMask(c.Owner(), layerMask)) return false;
    const Body* rb = c.AttachedRigidbody();
    return !rb || T::Simulated(*rb);
  }
  const std::vector<Col*>& Colliders() const { return colliders_; }
  // Where the collider is in Colliders(), or -1.
  static int SlotOf(const Col& c) { return c.slot_; }
  // Counts additions and removals of colliders.
  uint64_t ColliderChanges() const { return colliderChanges_; }

  Engine& engine_;

 private:
  // What the candidate filter and the sort read of each gathered
  // collider, packed so a step over many pairs stays in cache.
  struct Key {
    uint64_t order;
    int body;  // slot in bodies_, or -1
    int layer;
    bool trigger, moving, dynamic;
    uint8_t handles;  // callbacks its listeners handle
    bool boxed;       // its shape is its box (boxes_ says whether it touches another boxed one)
  };
  // The shape, read for the pairs that pass, and the references a pair keeps.
  struct Entry {
    Shape shape;
    int freeAxes;
  };
  struct Refs {
    Ref<Col> collider;
    Ref<Body> body;
  };
  struct Candidate {
    uint32_t a = 0, b = 0;  // entries; a is the older collider
  };
  // What a collider slot's entry needs that changes only with the
  // hierarchy, the components or the bodies: the body that drives it and
  // the callbacks its listeners handle. Taken again once any of them moved.
  struct SlotInfo {
    int body = -1;
    uint8_t handles = 0;
    uint64_t stamp = 0;  // slotStamp_ when taken
  };
  struct Changes {
    uint64_t hierarchy, bodies, colliders;
    bool operator==(const Changes&) const = default;
  };
  Changes Now() const { return {SceneObject::HierarchyEpoch(), bodyChanges_, colliderChanges_}; }
  using Tracker = ContactTracker<Col, Body, Manifold>;

  template <class X>
  static bool Insert(std::vector<X*>& list, X& x) {
    if (x.slot_ >= 0) return false;
    x.slot_ = int(list.size());
    list.push_back(&x);
    return true;
  }
  template <class X>
  static bool Erase(std::vector<X*>& list, X& x) {
    if (x.slot_ < 0) return false;
    X* last = list.back();
    list[size_t(x.slot_)] = last;
    last->slot_ = x.slot_;
    list.pop_back();
    x.slot_ = -1;
    return true;
  }

  // The body that drives colliders on `o`: the nearest one on it or above.
  int BodyOf(const SceneObject& o) {
    if (bodies_.empty()) return -1;
    if (bodiesChanged_) {
      bodiesChanged_ = false;
      bodyByObject_.clear();
      for (size_t i = 0; i < bodies_.size(); ++i) {
        auto [it, fresh] = bodyByObject_.try_emplace(&bodies_[i]->Owner(), int(i));
        // Two bodies on one object: the older one drives it.
        if (!fresh && bodies_[size_t(it->second)]->CreationOrder() > bodies_[i]->CreationOrder()) it->second = int(i);
      }
    }
    for (const SceneObject* p = &o; p; p = p->Parent()) {
      auto it = bodyByObject_.find(p);
      if (it != bodyByObject_.end()) return it->second;
    }
    return -1;
  }

  void Gather() {
    keys_.clear();
    entries_.clear();
    refs_.clear();
    boxes_.clear();
    if (!(slotChanges_ == Now())) {
      slotChanges_ = Now();
      ++slotStamp_;
    }
    slotInfo_.resize(colliders_.size());
    for (size_t i = 0; i < colliders_.size(); ++i) {
      Col* c = colliders_[i];
      if (DestroyPending(*c)) continue;
      SlotInfo& info = slotInfo_[i];
      if (info.stamp != slotStamp_) {
        info.body = BodyOf(c->Owner());
        const Body* driver = info.body >= 0 ? bodies_[size_t(info.body)] : nullptr;
        info.handles = listeners_[i].Handles(c->Owner(), driver ? &driver->Owner() : nullptr, bodyChanges_);
        info.stamp = slotStamp_;
      }
      int body = info.body;
      Body* rb = body >= 0 ? bodies_[size_t(body)] : nullptr;
      // (A body on the collider's own object has had its objects checked.)
      if (rb && (!T::Simulated(*rb) || rb->IsDestroyPending() || (&rb->Owner() != &c->Owner() && DestroyPending(*rb))))
        continue;
      entries_.push_back({c->WorldShape(), rb ? T::FreeAxes(*rb) : 0});
      const Shape& shape = entries_.back().shape;
      keys_.push_back({c->CreationOrder(), body, c->Owner().Layer(), c->isTrigger, rb && T::Moving(*rb),
                       rb && T::Dynamic(*rb), info.handles, IsItsBox(shape)});
      refs_.push_back({c, rb});
      boxes_.push_back(T::BoxOf(shape));
    }
  }

  void FindCandidates() {
    broad_.FindPairs(boxes_, raw_);
    candidates_.clear();
    for (auto [i, j] : raw_) {
      const Key &a = keys_[i], &b = keys_[j];
      if (a.body >= 0 && a.body == b.body) continue;  // one body does not touch itself
      if (!a.moving && !b.moving) continue;           // a pair needs a body that can move
      if (!layers.Collides(a.layer, b.layer)) continue;
      const bool older = a.order < b.order;
      candidates_.push_back({older ? i : j, older ? j : i});
    }
    SortCandidates();
  }

  // Into (older collider, newer collider) creation order without a full
  // sort: entries are ranked by creation order (they usually already are
  // in it, and then the rank is the entry), candidates are counted into one
  // run per older collider, and each short run is put in order by the
  // newer one.
  void SortCandidates() {
    const size_t n = keys_.size();
    bool inOrder = true;
    for (size_t i = 1; i < n && inOrder; ++i) inOrder = keys_[i - 1].order <= keys_[i].order;
    if (!inOrder) {
      byOrder_.clear();
      for (size_t i = 0; i < n; ++i) byOrder_.emplace_back(keys_[i].order, uint32_t(i));
      std::sort(byOrder_.begin(), byOrder_.end());
      rank_.resize(n);
      for (size_t r = 0; r < n; ++r) rank_[byOrder_[r].second] = uint32_t(r);
      for (Candidate& c : candidates_) c = {rank_[c.a], rank_[c.b]};
    }
    runStart_.assign(n + 1, 0);
    for (const Candidate& c : candidates_) ++runStart_[c.a + 1];
    for (size_t r = 0; r < n; ++r) runStart_[r + 1] += runStart_[r];
    cursor_.assign(runStart_.begin(), runStart_.end() - 1);
    ordered_.resize(candidates_.size());
    for (const Candidate& c : candidates_) ordered_[cursor_[c.a]++] = c;
    for (size_t r = 0; r < n; ++r) {
      Candidate* begin = ordered_.data() + runStart_[r];
      Candidate* end = ordered_.data() + runStart_[r + 1];
      if (end - begin < 2) continue;  // nothing to order (and no begin + 1 past an empty list)
      if (end - begin > 16) {         // one collider touching many (a floor)
        std::sort(begin, end, [](const Candidate& x, const Candidate& y) { return x.b < y.b; });
        continue;
      }
      for (Candidate* i = begin + 1; i < end; ++i)
        for (Candidate* j = i; j > begin && (j - 1)->b > j->b; --j) std::swap(*(j - 1), *j);
    }
    if (!inOrder)
      for (Candidate& c : ordered_) c = {byOrder_[c.a].second, byOrder_[c.b].second};
    candidates_.swap(ordered_);
  }

  void PushOut() {
    pushes_.assign(bodies_.size(), Vec{});
    touches_.clear();
    touchOf_.clear();
    bool moved = false;
    for (Candidate& c : candidates_) {
      const Key &ka = keys_[c.a], &kb = keys_[c.b];
      if (ka.trigger || kb.trigger || ka.dynamic == kb.dynamic) continue;
      const uint32_t di = ka.dynamic ? c.a : c.b;
      const Entry& d = entries_[di];
      const Entry& s = entries_[ka.dynamic ? c.b : c.a];
      const int dBody = keys_[di].body;
      Shape pushed = d.shape;
      pushed.Translate(pushes_[size_t(dBody)]);
      Manifold m;
      if (!Collide(s.shape, pushed, m, d.freeAxes)) continue;
      if (touchOf_.empty()) touchOf_.assign(candidates_.size(), -1);
      touchOf_[size_t(&c - candidates_.data())] = int(touches_.size());
      touches_.push_back(m);
      Manifold& kept = touches_.back();
      if (di == c.a) kept.normal = m.normal * -1.0f;  // kept from a toward b
      kept.depth = 0;
      if (m.depth <= 0) continue;
      pushes_[size_t(dBody)] += m.normal * m.depth;
      Body* rb = bodies_[size_t(dBody)];
      float vn = Dot(rb->velocity, m.normal);
      if (vn < 0) rb->velocity -= m.normal * vn;  // no bounce, no friction
      moved = true;
    }
    if (!moved) return;
    for (size_t i = 0; i < bodies_.size(); ++i) {
      Vec p = pushes_[i];
      if (p == Vec{}) continue;
      Transform& t = bodies_[i]->GetTransform();
      t.SetPosition(t.Position() + Vec3(p));
    }
    for (size_t i = 0; i < entries_.size(); ++i)
      if (keys_[i].body >= 0) {
        entries_[i].shape.Translate(pushes_[size_t(keys_[i].body)]);
        boxes_[i] = T::BoxOf(entries_[i].shape);
      }
  }

  void FindContacts() {
    auto& pairs = tracker_.Current();
    pairs.Clear();
    stays_ = 0;
    for (size_t k = 0; k < candidates_.size(); ++k) {
      const Candidate& c = candidates_[k];
      const Key &ka = keys_[c.a], &kb = keys_[c.b];
      const bool trigger = ka.trigger || kb.trigger;
      Manifold m;
      if (trigger) {  // never pushed, and told no manifold
        if (ka.boxed && kb.boxed ? !boxes_[c.a].Intersects(boxes_[c.b])
                                 : !Overlaps(entries_[c.a].shape, entries_[c.b].shape))
          continue;
      } else if (!Collide(entries_[c.a].shape, entries_[c.b].shape, m)) {
        const int touch = touchOf_.empty() ? -1 : touchOf_[k];
        if (touch < 0) continue;
        m = touches_[size_t(touch)];  // pushed apart to touching, within rounding
      }
      const uint8_t handles = ka.handles | kb.handles;
      stays_ |= handles;
      const Refs &ra = refs_[c.a], &rb = refs_[c.b];
      pairs.Add({ka.order, kb.order, trigger, handles}, {ra.collider, rb.collider, ra.body, rb.body}, m);
    }
  }

  // Destroyed (or waiting to be): no further callbacks, exit included.
  // Switched off: no further enter or stay, but an exit.
  static bool Usable(const Col* a, const Col* b, ContactPhase phase) {
    if (!a || !b || DestroyPending(*a) || DestroyPending(*b)) return false;
    return phase == ContactPhase::Exit || (a->IsActiveAndEnabled() && b->IsActiveAndEnabled());
  }

  // Enters, stays and exits of triggers, then of collisions. A stay or an
  // exit that no listener of either side handles is skipped before anything
  // is looked up, unless components, bodies or the hierarchy changed since
  // the listeners were counted (then each is checked).
  void Dispatch() {
    const auto& pairs = tracker_.Current();
    tracker_.Diff(changes_);
    keep_.assign(pairs.Size(), 1);
    for (int kind = 0; kind < 2; ++kind) {
      const bool trigger = kind == 0;
      for (uint32_t i : changes_.enter[kind])
        if (!Deliver(ContactPhase::Enter, trigger, pairs.sides[i], pairs.Manifold(i))) keep_[i] = 0;
      const uint8_t stay = CallbackBit(trigger, ContactPhase::Stay);
      if ((stays_ & stay) || !(slotChanges_ == Now()))
        for (size_t i = 0; i < pairs.Size(); ++i) {
          const auto& k = pairs.keys[i];
          if (k.trigger != trigger || (!(k.handles & stay) && slotChanges_ == Now())) continue;
          Deliver(ContactPhase::Stay, trigger, pairs.sides[i], pairs.Manifold(i));
        }
      const auto& previous = tracker_.Previous();
      const uint8_t exit = CallbackBit(trigger, ContactPhase::Exit);
      for (uint32_t j : changes_.exit[kind]) {
        if (!(previous.keys[j].handles & exit) && previousChanges_ == Now()) continue;
        Deliver(ContactPhase::Exit, trigger, previous.sides[j], Manifold{});
      }
    }
    tracker_.Commit(keep_);
    // The kept pairs' listener bits hold for their exits while nothing
    // changes; a change during this step's callbacks voids them.
    previousChanges_ = slotChanges_ == Now() ? slotChanges_ : Changes{};
  }

  // The listeners of a collider, kept per collider slot; built afresh for
  // a collider that has left the world.
  const std::shared_ptr<const ListenerSet<typename T::Listener>>* ListenersOf(const Col& self, const Body* body) {
    const SceneObject* bodyOwner = body ? &body->Owner() : nullptr;
    if (self.slot_ < 0 || size_t(self.slot_) >= listeners_.size()) {
      unlisted_ = ListenerCache<typename T::Listener>::Build(self.Owner(), bodyOwner);
      return &unlisted_;
    }
    return &listeners_[size_t(self.slot_)].Get(self.Owner(), bodyOwner, bodyChanges_);
  }

  uint8_t HandlesOf(const Col& self, const Body* body) {
    if (self.slot_ < 0 || size_t(self.slot_) >= listeners_.size()) return (*ListenersOf(self, body))->handles;
    return listeners_[size_t(self.slot_)].Handles(self.Owner(), body ? &body->Owner() : nullptr, bodyChanges_);
  }

  // Both sides, the older collider first, even if the first side's
  // callbacks switch a collider off (later events of the pair are then
  // skipped); false when nothing was sent.
  bool Deliver(ContactPhase phase, bool trigger, const typename Tracker::Sides& pair, const Manifold& manifold) {
    const auto &a = pair.a, &b = pair.b;
    const auto &ba = pair.ba, &bb = pair.bb;
    if (!Usable(a.Get(), b.Get(), phase)) return false;
    for (int side = 0; side < 2; ++side) {
      Col* self = (side == 0 ? a : b).Get();
      Col* other = (side == 0 ? b : a).Get();
      if (!self || !other) break;
      Body* selfBody = (side == 0 ? ba : bb).Get();
      Body* otherBody = (side == 0 ? bb : ba).Get();
      using L = typename T::Listener;
      const uint8_t bit = CallbackBit(trigger, phase);
      if (!(HandlesOf(*self, selfBody) & bit)) continue;  // nobody hears this callback
      // Held by a count while its callbacks run, which may change the lists.
      std::shared_ptr<const ListenerSet<L>> listeners = *ListenersOf(*self, selfBody);
      if (trigger) {
        Ref<Col> otherRef(other);
        CallListeners<L>(engine_, *listeners, bit, T::TriggerName(phase), [&](L& l) {
          if (Col* o = otherRef.Get()) T::Call(l, phase, *o);  // gone if the scene was torn down
        });
        continue;
      }
      Vec towardSelf = side == 0 ? manifold.normal * -1.0f : manifold.normal;
      auto collision = T::MakeCollision(*self, *other, selfBody, otherBody, towardSelf, manifold, phase);
      CallListeners<L>(engine_, *listeners, bit, T::CollisionName(phase), [&](L& l) {
        if (collision.collider) T::Call(l, phase, collision);
      });
    }
    return true;
  }

  std::vector<Body*> bodies_;
  std::vector<Col*> colliders_;
  bool bodiesChanged_ = true;  // bodyByObject_ needs a rebuild
  uint64_t colliderChanges_ = 0;
  uint64_t bodyChanges_ = 0;                                           // additions and removals of bodies
  std::vector<ListenerCache<typename T::Listener>> listeners_;         // by collider slot
  std::shared_ptr<const ListenerSet<typename T::Listener>> unlisted_;  // of one that left the world
  std::unordered_map<const SceneObject*, int> bodyByObject_;
  std::vector<SlotInfo> slotInfo_;  // by collider slot
  Changes slotChanges_{};           // when slotInfo_ was last valid
  Changes previousChanges_{};       // when the kept pairs' listener bits were
  uint64_t slotStamp_ = 0;

  // Per-step scratch, kept to reuse its memory.
  std::vector<Key> keys_;
  std::vector<Entry> entries_;  // beside keys_
  std::vector<Refs> refs_;      // beside keys_
  std::vector<Manifold> touches_;
  std::vector<int> touchOf_;  // by candidate: its manifold in touches_, or -1 (empty: none)
  uint8_t stays_ = 0;         // callbacks handled by either side of any pair
  std::vector<Bounds> boxes_;
  std::vector<Vec> pushes_;
  std::vector<BroadPhase::Pair> raw_;
  std::vector<Candidate> candidates_, ordered_;
  std::vector<uint32_t> rank_, runStart_, cursor_;  // SortCandidates
  std::vector<std::pair<uint64_t, uint32_t>> byOrder_;
  typename Tracker::Changes changes_;
  std::vector<char> keep_;
  BroadPhase broad_;
  Tracker tracker_;
  bool stepping_ = false;
};

}  // namespace engine
