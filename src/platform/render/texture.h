// A texture drawn from a pattern instead of an image file: one colour, a
// checkerboard, stripes or a gradient between two colours. Pixels are
// RGBA bytes, row 0 at the bottom, built when the asset is loaded (or by
// Generate for code-made textures).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/asset_db.h"
#include "platform/core/math.h"

namespace engine {

enum class TexturePattern { Solid, Checker, Stripes, Gradient };

class Texture : public Asset {
  ENGINE_ASSET(Texture, "texture")
 public:
  static constexpr int kMaxSide = 2048;
  static void Reflect(AssetBuilder<Texture>& b);

  TexturePattern pattern = TexturePattern::Solid;
  Color color = Color::White();
  Color secondColor = Color::Black();
  int width = 64;
  int height = 64;
  // Checker cells or stripes across the width; a gradient ignores it.
  int tiles = 8;

  void OnLoaded(ReadContext& ctx) override;
  bool Generate(std::string* error = nullptr);

  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // The pixel's colour (bytes back to 0..1); clamped to the edges.
  Color GetPixel(int x, int y) const;

 private:
  Color PatternAt(int x, int y) const;
  std::vector<uint8_t> pixels_;
  int builtWidth_ = 0, builtHeight_ = 0;
};

}  // namespace engine
