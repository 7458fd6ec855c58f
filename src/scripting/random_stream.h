// One seeded random stream for the scripting helpers, so a replayed run
// draws the same colours and heights.
#pragma once
#include <cstdint>

namespace RandomStream {
float Uniform(float lo, float hi);  // inclusive range
void Seed(uint32_t seed);
}  // namespace RandomStream
