// When a child walking to a goal has stopped getting anywhere: the clock
// of the stick's idle hand. Pure, so its timing is tested by a table.
//
// Idle time runs while the child is not getting closer. Getting closer by
// `progressDistance` since the last reset, or starting a new push on the
// stick (the child tries something), starts it again; a push held into a
// wall does not stop it, so a child stuck against a wall still gets the
// hint. `Step` says whether the hand is due.
#pragma once

namespace guidance {

class IdleProgress {
 public:
  float delay = 4;                // seconds without progress before the hand shows
  float progressDistance = 0.5f;  // metres closer that count as progress

  // A new goal, or a fresh wait: `distance` is how far the goal is now.
  void Reset(float distance);
  // One frame of `dt` seconds: `pushing` whether the stick is pushed now,
  // `distance` how far the goal is. True while the hand is due.
  bool Step(float dt, bool pushing, float distance);
  float Idle() const { return idle_; }

 private:
  float idle_ = 0;
  float best_ = -1;  // the nearest the child has been since the last reset; < 0: none yet
  bool pushing_ = false;
};

}  // namespace guidance
