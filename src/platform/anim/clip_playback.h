// The play head of one clip on one animated object: moves by the frame's
// time, writes the clip's curves and sends the events it passes.
#pragma once
#include <functional>
#include <set>
#include <string>

#include "platform/anim/animation_clip.h"
#include "platform/anim/clip_binding.h"

namespace engine {

class Component;

class ClipPlayback {
 public:
  // At most this many passes of a looping clip send events in one frame.
  static constexpr int kMaxPassesPerFrame = 100;

  // From time 0; a null clip plays nothing for a nominal second.
  void Start(const AnimationClip* clip);

  // Moves by `dt` seconds (>= 0), writes the curves at the new time, then
  // sends the events passed since the last call (time 0 included on the
  // first call after Start), in time order. Returns false as soon as a
  // write or a handler destroyed, disabled or deactivated `player`; it
  // must then not be touched further this frame.
  bool Advance(Component& player, BindingCache& cache, double dt);
  // The same, but `write` writes the pose in place of the clip's curves
  // (for blends and cross-fades); it may be empty.
  using PoseWriter = std::function<void()>;
  bool Advance(Component& player, BindingCache& cache, double dt, const PoseWriter& write);

  const AnimationClip* Clip() const { return clip_; }
  double Time() const { return time_; }  // since Start, not wrapped
  double PreviousTime() const { return prev_; }
  // The clip's length, or 1 s for a missing or empty clip.
  double NominalLength() const;
  double NormalizedTime() const { return time_ / NominalLength(); }
  double PreviousNormalizedTime() const { return prev_ / NominalLength(); }
  // Nothing has played since Start.
  bool Fresh() const { return fresh_; }
  // A non-looping clip has reached its last frame.
  bool AtEnd() const;
  // The clip time at which `clip` is sampled `time` seconds after its start:
  // wrapped when it loops, else held at its end.
  static double SampleTime(const AnimationClip& clip, double time);

 private:
  const AnimationClip* clip_ = nullptr;
  double time_ = 0, prev_ = 0;
  bool fresh_ = true;
  unsigned generation_ = 0;       // counts Starts
  std::set<std::string> warned_;  // events that found no receiver
};

// Calls the handler named by `e` on every active, enabled component of
// `player`'s object that has one taking no argument or e's argument. Logs
// one error per function name in `warned` when none has. False when a
// handler left `player` destroyed or not active and enabled.
bool SendClipEvent(Component& player, const AnimationClip& clip, const ClipEvent& e, std::set<std::string>& warned);

}  // namespace engine
