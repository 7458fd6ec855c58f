/*
 * Fits the reference screen by the tighter axis and halves the spare pixels: 1920 x 1200 gives
 * scale 1.5, offsetY 60.
 */
#include "sdl/letterbox.h"

#include <algorithm>

namespace sdlfront {

Letterbox Letterbox::Fit(int width, int height) {
  Letterbox b;
  b.targetWidth = std::max(width, 1);
  b.targetHeight = std::max(height, 1);
  b.scale = std::min(b.targetWidth / kWidth, b.targetHeight / kHeight);
  b.offsetX = (b.targetWidth - kWidth * b.scale) * 0.5f;
  b.offsetY = (b.targetHeight - kHeight * b.scale) * 0.5f;
  return b;
}

}  // namespace sdlfront
