/*
 * Computes a texture's bytes from its pattern settings and reads single pixels back. Generate
 * checks the settings, asks PatternAt for each pixel row by row and stores the bytes; loading runs
 * it and reports a failure to the read context. Later changes to the fields do not reach the
 * pixels until Generate runs again.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Texture::Reflect(AssetBuilder<Texture>& b) {
  b.Field("pattern", &Texture::pattern)
      .Field("color", &Texture::color)
      .Field("secondColor", &Texture::secondColor)
      .Field("width", &Texture::width)
      .Field("height", &Texture::height)
      .Field("tiles", &Texture::tiles);
}

namespace {
// Rounds to the nearest byte after clamping: 0.5 becomes 127.5 and then 128, and 1.7 becomes 255.
uint8_t Byte(float v) { return uint8_t(std::lround(Clamp01(v) * 255)); }
}  // namespace

// Divides by `tiles`, so it relies on Generate having rejected values below 1.
Color Texture::PatternAt(int x, int y) const {
  switch (pattern) {
    case TexturePattern::Solid: return color;
    case TexturePattern::Checker: {
      // Width 64 with 8 tiles gives square cells of 8 pixels: (8, 0) gets the second colour, (8,
      // 8) the first again. The minimum of 1 avoids dividing by zero when there are more tiles
      // than pixels.
      int cell = std::max(1, width / tiles);
      return ((x / cell) + (y / cell)) % 2 == 0 ? color : secondColor;
    }
    case TexturePattern::Stripes: {
      int stripe = std::max(1, width / tiles);
      return (x / stripe) % 2 == 0 ? color : secondColor;
    }
    case TexturePattern::Gradient:
      // Dividing by width - 1 lets the last column reach the second colour exactly; a width of 1
      // would divide by zero.
      return Color::Lerp(color, secondColor, width > 1 ? float(x) / float(width - 1) : 0.0f);
  }
  return color;
}

bool Texture::Generate(std::string* error) {
  // Cleared before the checks, so a failed call leaves no pixels and GetPixel returns the clear
  // colour.
  pixels_.clear();
  builtWidth_ = builtHeight_ = 0;
  std::string problem;
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    problem = "width and height must be 1 to " + std::to_string(kMaxSide);
  else if (tiles < 1) problem = "tiles must be at least 1";
  if (!problem.empty()) {
    if (error) *error = problem;
    return false;
  }
  pixels_.reserve(size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Color c = PatternAt(x, y);
      pixels_.insert(pixels_.end(), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    }
  builtWidth_ = width;
  builtHeight_ = height;
  return true;
}

void Texture::OnLoaded(ReadContext& ctx) {
  std::string error;
  if (!Generate(&error)) ctx.Error(error);
}

Color Texture::GetPixel(int x, int y) const {
  if (pixels_.empty()) return Color::Clear();
  // Clamps to the built size, since `width` and `height` may have changed after the pixels were
  // made.
  x = std::clamp(x, 0, builtWidth_ - 1);
  y = std::clamp(y, 0, builtHeight_ - 1);
  const uint8_t* p = &pixels_[(size_t(y) * size_t(builtWidth_) + size_t(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
