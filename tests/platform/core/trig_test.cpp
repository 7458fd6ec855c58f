// The engine's own sine and cosine give, bit for bit, the float that the
// double C functions round to: replays recorded before they replaced the
// C library's calls walk the same way, and the browser build (whose C
// library is another) gets the same floats.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/math.h"

using namespace engine;

namespace {

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }
float ViaDoubleSin(float x) { return float(std::sin(double(x))); }
float ViaDoubleCos(float x) { return float(std::cos(double(x))); }

}  // namespace

TEST(Trig, MatchesTheDoubleRouteAtTheQuarterTurnsAndBeyondTheReduction) {
  const float inf = std::numeric_limits<float>::infinity();
  const float cases[] = {0.0f,
                         -0.0f,
                         1e-30f,
                         -1e-8f,
                         kPi / 4,
                         kPi / 2,
                         -kPi / 2,
                         kPi,
                         3 * kPi / 4,
                         2 * kPi,
                         -7 * kPi,
                         100.25f,
                         1048575.9f,
                         1048576.0f,
                         -3e7f,
                         1e30f,
                         inf,
                         -inf,
                         std::nextafter(kPi / 4, 1.0f),
                         std::nextafter(kPi / 4, 0.0f),
                         0.5f * 60 * 2};
  for (float x : cases) {
    EXPECT_EQ(Bits(Sin(x)), Bits(ViaDoubleSin(x))) << "Sin(" << x << ")";
    EXPECT_EQ(Bits(Cos(x)), Bits(ViaDoubleCos(x))) << "Cos(" << x << ")";
  }
  EXPECT_TRUE(std::isnan(Sin(std::numeric_limits<float>::quiet_NaN())));
}

TEST(Trig, MatchesTheDoubleRouteOverTheAnglesAGameUses) {
  // Every 256th float between -100 and 100 radians (about a million
  // angles), then coarser steps out to the reduction's limit.
  int differing = 0, checked = 0;
  for (float x = -100.0f; x < 100.0f; ++checked) {
    differing += Bits(Sin(x)) != Bits(ViaDoubleSin(x)) || Bits(Cos(x)) != Bits(ViaDoubleCos(x));
    const uint32_t step = std::fabs(x) < 1e-3f ? 1u << 14 : 256u;
    x = std::bit_cast<float>(x < 0 ? Bits(x) - step : Bits(x) + step);
    if (x < 0 && Bits(x) <= 0x80000000u + step) x = 0.0f;
  }
  for (float x = 100.0f; x < 1048576.0f; x *= 1.0001f, ++checked)
    differing += Bits(Sin(x)) != Bits(ViaDoubleSin(x)) || Bits(Cos(x)) != Bits(ViaDoubleCos(x));
  EXPECT_EQ(differing, 0) << "of " << checked;
}
