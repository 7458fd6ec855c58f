// Frame clock. Scaled time follows the global time scale; real time does
// not. Inside a fixed step, DeltaTime() is the fixed step.
#pragma once
#include <cstdint>

namespace engine {

// Frame times are floats, so 25 frames of 0.02 s add up to a hair under
// 0.5 s. Timed calls and waits count a due time within this slack as
// reached, so "0.5 s later" is the 25th such frame, not the 26th.
inline constexpr double kTimeSlack = 1e-6;

class Time {
 public:
  float TimeScale() const { return scale_; }
  void SetTimeScale(float s) { scale_ = s > 0 ? s : 0; }

  float DeltaTime() const { return inFixedStep_ ? fixedDelta_ : delta_; }
  float UnscaledDeltaTime() const { return realDelta_; }
  float FixedDeltaTime() const { return fixedDelta_; }
  void SetFixedDeltaTime(float s) { fixedDelta_ = s > 1e-4f ? s : 1e-4f; }
  double TimeSinceStart() const { return time_; }  // scaled
  double RealTimeSinceStart() const { return realTime_; }
  double FixedTime() const { return fixedTime_; }
  uint64_t FrameCount() const { return frame_; }
  bool InFixedStep() const { return inFixedStep_; }

 private:
  friend class Engine;
  float scale_ = 1;
  float delta_ = 0, realDelta_ = 0, fixedDelta_ = 0.02f;
  double time_ = 0, realTime_ = 0, fixedTime_ = 0, fixedAccumulator_ = 0;
  uint64_t frame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
