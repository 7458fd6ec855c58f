// Tweens: a transform's position, local position, local scale or rotation,
// or a graphic's colour or alpha, moved to a target over a duration.
//
//   Tweens& tw = *engine.GetSystem<Tweens>();
//   TweenId id = tw.Move(transform, {0, 0, 0}, 1.0f);
//   tw.Scale(bar, {1, y + 0.5f, 1}, 1.0f).OnComplete([] { ... }).SetEase(Ease::Linear);
//
// The start value is read when the tween is made. Each frame, in the
// animation phase after the controllers, every running tween writes its
// value (ease applied) in the order the tweens were made, so the value read
// mid-way is the running tween's, and when two tweens drive one property
// both keep running and the later-made one's value is what stays. Time is
// scaled (nothing moves at time scale 0) unless ignoreTimeScale is set. A
// tween ends at its duration (writing the target exactly, then calling
// onComplete), when killed (no onComplete), or when its target is destroyed
// (no onComplete).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"
#include "platform/tween/easing.h"

namespace engine {

class Engine;
class Graphic;
class Transform;

using TweenId = uint64_t;  // 0 is never a tween

struct TweenOptions {
  Ease ease = Ease::OutQuad;
  float delay = 0;  // seconds before it starts moving
  bool ignoreTimeScale = false;
  std::function<void()> onComplete;
};

class Tweens;

// What the tween calls return: converts to the id, and sets options of the
// new tween before it first moves.
class TweenHandle {
 public:
  TweenHandle(Tweens& tweens, TweenId id) : tweens_(&tweens), id_(id) {}
  operator TweenId() const { return id_; }
  TweenId Id() const { return id_; }
  TweenHandle& SetEase(Ease e);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetIgnoreTimeScale(bool ignore = true);
  TweenHandle& OnComplete(std::function<void()> fn);

 private:
  Tweens* tweens_;
  TweenId id_;
};

class Tweens : public System {
 public:
  explicit Tweens(Engine& e) : engine_(e) {}

  TweenHandle Move(Transform& t, Vec3 worldTarget, float seconds);
  TweenHandle LocalMove(Transform& t, Vec3 localTarget, float seconds);
  TweenHandle Scale(Transform& t, Vec3 localScaleTarget, float seconds);
  // To world Euler angles (degrees), along the shortest way round.
  TweenHandle Rotate(Transform& t, Vec3 eulerTarget, float seconds);
  TweenHandle LocalRotate(Transform& t, Vec3 localEulerTarget, float seconds);
  TweenHandle Color(Graphic& g, engine::Color target, float seconds);
  // The colour's alpha only.
  TweenHandle Fade(Graphic& g, float alpha, float seconds);
  // Any number: `apply` gets the eased value each frame while `owner` lives.
  TweenHandle Value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

  void OnComplete(TweenId id, std::function<void()> fn);
  // The options of a running tween, or null.
  TweenOptions* Options(TweenId id);
  // Stops a tween where it is; with `complete` it jumps to its end first
  // (and calls its completion). False when no such tween runs.
  bool Kill(TweenId id, bool complete = false);
  // Stops the tweens of an object: of a scene object's transform and
  // components, or of one component. Returns how many.
  size_t KillAll(const Object& target);
  bool IsRunning(TweenId id) const;
  size_t RunningCount() const;
  size_t CountFor(const Object& target) const;

  void OnAnimate() override;

 private:
  enum class Kind { Move, LocalMove, Scale, Rotate, LocalRotate, Color, Fade, Value };
  struct Tween {
    TweenId id = 0;
    Kind kind = Kind::Move;
    Ref<Object> target;
    ObjectId ownerId;  // the target's scene object, for KillAll
    float duration = 0, elapsed = 0;
    TweenOptions options;
    Vec3 v0, v1;
    Quat q0, q1;
    engine::Color c0, c1;
    std::function<void(float)> apply;
    bool dead = false;
  };
  TweenHandle Add(Tween t, float seconds);
  TweenHandle AddVector(Kind kind, Transform& tr, Vec3 from, Vec3 to, float seconds);
  // Writes the value at eased progress e; false when the target is gone.
  bool Apply(Tween& t, float e, bool atEnd);
  Tween* Find(TweenId id);
  const Tween* Find(TweenId id) const;
  // Marks a tween over and runs its completion (guarded).
  void Complete(size_t index);
  void Compact();

  Engine& engine_;
  std::vector<Tween> tweens_;
  TweenId next_ = 1;
  bool updating_ = false;
};

inline TweenHandle& TweenHandle::SetEase(Ease e) {
  if (TweenOptions* o = tweens_->Options(id_)) o->ease = e;
  return *this;
}
inline TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (TweenOptions* o = tweens_->Options(id_)) o->delay = seconds;
  return *this;
}
inline TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  if (TweenOptions* o = tweens_->Options(id_)) o->ignoreTimeScale = ignore;
  return *this;
}
inline TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  tweens_->OnComplete(id_, std::move(fn));
  return *this;
}

}  // namespace engine
