/*
 * Maps linear progress to eased progress with one closed formula per curve, each starting at 0 and
 * ending at 1, up to rounding.
 */
#include "platform/tween/easing.h"

#include <cmath>

#include "platform/core/math.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutSine: return 0.5f - 0.5f * Cos(kPi * t);
    case Ease::OutBack: {
      constexpr float c = 1.70158f;
      float u = t - 1;
      // Overshoots before settling: at t = 0.5, u is -0.5 and the result is 1 - 0.338 + 0.425,
      // about 1.09.
      return 1 + (c + 1) * u * u * u + c * u * u;
    }
  }
  return t;
}

}  // namespace engine
