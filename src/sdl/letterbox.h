// The 1280 x 720 reference screen (y up) fitted into a render target of any
// size: scaled uniformly, centred, the rest left as bars.
#pragma once
#include <cmath>

#include "platform/core/math.h"

namespace sdlfront {

// The whole pixel nearest to a coordinate in pixels (halves away from zero,
// so a point left of or above the target rounds like its mirror image).
inline int NearestPixel(float v) { return int(std::lround(v)); }

struct Letterbox {
  int targetWidth = 1280, targetHeight = 720;
  float scale = 1;    // target pixels per reference pixel
  float offsetX = 0;  // left edge of the reference screen, target pixels
  float offsetY = 0;  // top edge of the reference screen, target pixels

  static Letterbox Fit(int width, int height);

  // Reference point (y up) to target pixels (y down).
  engine::Vec2 ToTarget(engine::Vec2 reference) const {
    return {offsetX + reference.x * scale, offsetY + (kHeight - reference.y) * scale};
  }
  // Target pixels (y down) to a reference point (y up); may lie outside
  // the reference screen when the point is on a bar.
  engine::Vec2 ToReference(float x, float y) const { return {(x - offsetX) / scale, kHeight - (y - offsetY) / scale}; }
  static bool OnScreen(engine::Vec2 reference) {
    return reference.x >= 0 && reference.x <= kWidth && reference.y >= 0 && reference.y <= kHeight;
  }

  static constexpr float kWidth = 1280;
  static constexpr float kHeight = 720;
};

}  // namespace sdlfront
