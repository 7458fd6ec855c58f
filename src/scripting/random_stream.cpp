/*
 * All callers share one Mersenne Twister, so the order of draws across components decides which
 * value each one gets.
 */
#include "scripting/random_stream.h"

#include <cmath>
#include <random>

namespace {
std::mt19937& Stream() {
  static std::mt19937 stream(20261224u);
  return stream;
}
}  // namespace

float RandomStream::Uniform(float lo, float hi) {
  // The distribution excludes its upper bound, so nextafter moves that bound one float up and hi
  // itself can be drawn.
  std::uniform_real_distribution<float> d(lo, std::nextafter(hi, hi + 1));
  return d(Stream());
}

void RandomStream::Seed(uint32_t seed) { Stream().seed(seed); }
