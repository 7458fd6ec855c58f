/*
 * Runs timed changes of transforms, graphics and callback-fed numbers. Each starting method stores
 * start and end values in a Tween record, and Add gives it an id and appends it. OnAnimate then
 * advances the records in order, shapes progress with Evaluate, writes through Apply and finishes
 * through Complete. Callbacks may add or kill tweens during that pass, so ended records are only
 * marked dead, and Compact erases them once updating_ is false.
 */
#include "platform/tween/tweens.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {

// A component answers with its scene object's id, so KillAll and CountFor on the scene object also
// find tweens aimed at its components.
ObjectId OwnerIdOf(Object& target) {
  if (auto* c = dynamic_cast<Component*>(&target)) return c->Owner().Id();
  return target.Id();
}

}  // namespace

TweenHandle Tweens::Add(Tween t, float seconds) {
  t.id = next_++;
  t.duration = seconds;
  if (Object* target = t.target.Get()) t.ownerId = OwnerIdOf(*target);
  tweens_.push_back(std::move(t));
  return {*this, tweens_.back().id};
}

TweenHandle Tweens::AddVector(Kind kind, Transform& tr, Vec3 from, Vec3 to, float seconds) {
  Tween t;
  t.kind = kind;
  t.target.Reset(&tr);
  t.v0 = from;
  t.v1 = to;
  return Add(std::move(t), seconds);
}

TweenHandle Tweens::Move(Transform& tr, Vec3 target, float seconds) {
  return AddVector(Kind::Move, tr, tr.Position(), target, seconds);
}

TweenHandle Tweens::LocalMove(Transform& tr, Vec3 target, float seconds) {
  return AddVector(Kind::LocalMove, tr, tr.LocalPosition(), target, seconds);
}

TweenHandle Tweens::Scale(Transform& tr, Vec3 target, float seconds) {
  return AddVector(Kind::Scale, tr, tr.LocalScale(), target, seconds);
}

TweenHandle Tweens::Rotate(Transform& tr, Vec3 euler, float seconds) {
  Tween t;
  t.kind = Kind::Rotate;
  t.target.Reset(&tr);
  // Only orientations are kept, not angles, so a 360-degree target from an unrotated start
  // produces no turn.
  t.q0 = tr.Rotation();
  t.q1 = Quat::Euler(euler);
  return Add(std::move(t), seconds);
}

TweenHandle Tweens::LocalRotate(Transform& tr, Vec3 euler, float seconds) {
  Tween t;
  t.kind = Kind::LocalRotate;
  t.target.Reset(&tr);
  t.q0 = tr.LocalRotation();
  t.q1 = Quat::Euler(euler);
  return Add(std::move(t), seconds);
}

TweenHandle Tweens::Color(Graphic& g, engine::Color target, float seconds) {
  Tween t;
  t.kind = Kind::Color;
  t.target.Reset(&g);
  t.c0 = g.color;
  t.c1 = target;
  return Add(std::move(t), seconds);
}

TweenHandle Tweens::Fade(Graphic& g, float alpha, float seconds) {
  Tween t;
  t.kind = Kind::Fade;
  t.target.Reset(&g);
  // Only alpha is read and later written, so red, green and blue stay free for other code or
  // tweens to change meanwhile.
  t.c0.a = g.color.a;
  t.c1.a = alpha;
  return Add(std::move(t), seconds);
}

TweenHandle Tweens::Value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  Tween t;
  t.kind = Kind::Value;
  t.target.Reset(&owner);
  t.v0.x = from;
  t.v1.x = to;
  t.apply = std::move(apply);
  return Add(std::move(t), seconds);
}

// The static casts rely on each starting method pairing its kind with the right target type. At
// the end the stored target is written instead of an interpolated one, so rounding can't leave it
// slightly off.
bool Tweens::Apply(Tween& t, float e, bool atEnd) {
  Object* target = t.target.Get();
  if (!target) return false;
  auto vec = [&] { return atEnd ? t.v1 : Vec3::Lerp(t.v0, t.v1, e); };
  auto rot = [&] { return atEnd ? t.q1 : Quat::Slerp(t.q0, t.q1, e); };
  switch (t.kind) {
    case Kind::Move: static_cast<Transform*>(target)->SetPosition(vec()); break;
    case Kind::LocalMove: static_cast<Transform*>(target)->SetLocalPosition(vec()); break;
    case Kind::Scale: static_cast<Transform*>(target)->SetLocalScale(vec()); break;
    case Kind::Rotate: static_cast<Transform*>(target)->SetRotation(rot()); break;
    case Kind::LocalRotate: static_cast<Transform*>(target)->SetLocalRotation(rot()); break;
    case Kind::Color: static_cast<Graphic*>(target)->color = atEnd ? t.c1 : engine::Color::Lerp(t.c0, t.c1, e); break;
    case Kind::Fade: static_cast<Graphic*>(target)->color.a = atEnd ? t.c1.a : Lerp(t.c0.a, t.c1.a, e); break;
    case Kind::Value: {
      float v = atEnd ? t.v1.x : Lerp(t.v0.x, t.v1.x, e);
      auto fn = t.apply;  // the call may add tweens
      engine_.Guard(target, "tween", [&] { fn(v); });
      break;
    }
  }
  return true;
}

void Tweens::Complete(size_t index) {
  Tween& t = tweens_[index];
  // Marked dead before the callback runs, so the callback already sees this tween as not running.
  t.dead = true;
  if (!t.options.onComplete) return;
  // Moved out of the record because the callback may add tweens and make the vector reallocate
  // under it.
  auto fn = std::move(t.options.onComplete);
  Ref<Object> who = t.target;
  engine_.Guard(who.Get(), "tween completion", fn);
}

void Tweens::OnAnimate() {
  const Time& time = engine_.GetTime();
  updating_ = true;
  const size_t n = tweens_.size();  // tweens made during the pass start next frame
  for (size_t i = 0; i < n; ++i) {
    Tween& t = tweens_[i];
    if (t.dead) continue;
    if (!t.target) {
      t.dead = true;
      continue;
    }
    t.elapsed += t.options.ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
    if (t.elapsed < t.options.delay) continue;
    // The delay counts in elapsed but not in progress: elapsed 0.5 with delay 0.2 and duration 0.6
    // gives p = 0.5, which OutQuad eases to 0.75. A duration of zero or less finishes as soon as
    // the delay is over instead of dividing by zero.
    float p = t.duration > 0 ? Clamp01((t.elapsed - t.options.delay) / t.duration) : 1.0f;
    bool atEnd = p >= 1;
    if (!Apply(t, atEnd ? 1.0f : Evaluate(t.options.ease, p), atEnd)) {
      tweens_[i].dead = true;
      continue;
    }
    // A Value callback may have grown the vector and left t dangling, so the index is passed on;
    // it still fits because nothing is erased during the pass.
    if (atEnd) Complete(i);
  }
  updating_ = false;
  Compact();
}

void Tweens::Compact() {
  // erase_if keeps the survivors in order, which decides whose value stays when two tweens drive
  // one property.
  if (!updating_) std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

// A tween whose target is gone counts as not running even before the next pass marks it dead. The
// pointer is good only until the vector next grows or is compacted.
Tweens::Tween* Tweens::Find(TweenId id) {
  for (auto& t : tweens_)
    if (t.id == id && !t.dead && t.target) return &t;
  return nullptr;
}

const Tweens::Tween* Tweens::Find(TweenId id) const {
  for (const auto& t : tweens_)
    if (t.id == id && !t.dead && t.target) return &t;
  return nullptr;
}

TweenOptions* Tweens::Options(TweenId id) {
  Tween* t = Find(id);
  return t ? &t->options : nullptr;
}

void Tweens::OnComplete(TweenId id, std::function<void()> fn) {
  if (Tween* t = Find(id)) t->options.onComplete = std::move(fn);
}

bool Tweens::Kill(TweenId id, bool complete) {
  Tween* t = Find(id);
  if (!t) return false;
  size_t index = size_t(t - tweens_.data());
  if (complete && Apply(*t, 1, true)) Complete(index);
  tweens_[index].dead = true;
  Compact();
  return true;
}

size_t Tweens::KillAll(const Object& target) {
  size_t n = 0;
  for (auto& t : tweens_) {
    if (t.dead || !t.target) continue;
    if (t.target.Id() == target.Id() || t.ownerId == target.Id()) {
      t.dead = true;
      ++n;
    }
  }
  Compact();
  return n;
}

bool Tweens::IsRunning(TweenId id) const { return Find(id) != nullptr; }

size_t Tweens::RunningCount() const {
  return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead && t.target; }));
}

size_t Tweens::CountFor(const Object& target) const {
  return size_t(std::count_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
    return !t.dead && t.target && (t.target.Id() == target.Id() || t.ownerId == target.Id());
  }));
}

}  // namespace engine
