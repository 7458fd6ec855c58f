// A look-ahead peak limiter for the summed sound of every voice: the mix
// never reaches full scale however many loud sounds play at once, and a
// mix that stays under the ceiling passes through unchanged (only delayed).
//
// Each sample asks for the gain that would bring it down to the ceiling.
// The lowest such gain of the next `look-ahead` samples is held, released
// slowly towards 1 once the peak has passed, and smoothed by a moving
// average as long as the look-ahead; the sound is delayed by the same
// amount, so the gain has already come down when the peak goes out. A
// smoothed gain is never above the gain any sample in its reach asked for,
// so no sample leaves louder than the ceiling, and the gain never jumps
// (no clicks, none of the buzz of a hard clip).
#pragma once
#include <cstddef>
#include <vector>

namespace sdlfront {

class Limiter {
 public:
  // -1 dBFS: the loudest a sample leaves.
  static constexpr float kCeiling = 0.891f;
  static constexpr double kLookAheadSeconds = 0.0015;
  static constexpr double kReleaseSeconds = 0.2;

  explicit Limiter(int sampleRate);

  // Limits `count` mono samples in place; what comes out is delayed by
  // Latency() samples (the first ones after a start are silence).
  void Process(float* samples, int count);
  int Latency() const { return length_ - 1; }
  // The gain applied to the last sample (1: nothing is being limited).
  float Gain() const { return lastGain_; }

 private:
  float Next(float in);

  int length_;      // look-ahead in samples, at least 1
  double release_;  // share of the way back to 1 per sample
  // The gains asked for over the look-ahead, as a running minimum: indices
  // (in samples seen) and gains, gains rising from front to back.
  std::vector<long long> minAt_;
  std::vector<float> minGain_;
  size_t minFront_ = 0, minCount_ = 0;
  double held_ = 1;  // the held gain after release (double: its slow rise outlasts a float's steps)
  // The last `length_` held gains for the moving average, and the delay line.
  std::vector<double> average_;
  std::vector<float> delay_;
  double sum_ = 0;
  int below_ = 0;  // held gains under 1 in `average_`; 0: the average is exactly 1
  long long seen_ = 0;
  float lastGain_ = 1;
};

}  // namespace sdlfront
