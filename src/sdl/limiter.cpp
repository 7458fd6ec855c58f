#include "sdl/limiter.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

Limiter::Limiter(int sampleRate) {
  const int rate = sampleRate > 0 ? sampleRate : 44100;
  length_ = std::max(1, int(std::lround(rate * kLookAheadSeconds)));
  release_ = 1 - std::exp(-1.0 / (rate * kReleaseSeconds));
  minAt_.assign(size_t(length_), 0);
  minGain_.assign(size_t(length_), 1.0f);
  average_.assign(size_t(length_), 1.0);
  delay_.assign(size_t(length_), 0.0f);
  sum_ = length_;
}

void Limiter::Process(float* samples, int count) {
  for (int i = 0; i < count; ++i) samples[i] = Next(samples[i]);
}

float Limiter::Next(float in) {
  if (!std::isfinite(in)) in = 0;
  const size_t n = size_t(length_);
  const float magnitude = std::fabs(in);
  const float want = magnitude > kCeiling ? kCeiling / magnitude : 1.0f;
  const long long at = seen_++;
  // The lowest gain asked for by the last `length_` samples.
  while (minCount_ > 0 && minAt_[minFront_] <= at - length_) {
    minFront_ = (minFront_ + 1) % n;
    --minCount_;
  }
  while (minCount_ > 0 && minGain_[(minFront_ + minCount_ - 1) % n] >= want) --minCount_;
  const size_t back = (minFront_ + minCount_) % n;
  minAt_[back] = at;
  minGain_[back] = want;
  ++minCount_;
  const float lowest = minGain_[minFront_];
  // Down at once, back up slowly; never above what is asked for.
  // (1e-4 from the target, -80 dB, it is there: the last step is inaudible.)
  if (lowest <= held_) {
    held_ = lowest;
  } else {
    held_ += (lowest - held_) * release_;
    if (lowest - held_ < 1e-4) held_ = lowest;
  }
  // The moving average of the held gain over the look-ahead.
  const size_t slot = size_t(at % length_);
  const double old = average_[slot];
  below_ += (held_ < 1.0) - (old < 1.0);
  average_[slot] = held_;
  sum_ += held_ - old;
  if (slot == n - 1) {  // once per turn, the exact sum, so rounding never builds up
    sum_ = 0;
    for (double g : average_) sum_ += g;
  }
  lastGain_ = below_ == 0 ? 1.0f : std::min(1.0f, float(sum_ / double(n)));
  // The sound, delayed by length_ - 1 samples.
  delay_[slot] = in;
  return delay_[(slot + 1) % n] * lastGain_;
}

}  // namespace sdlfront
