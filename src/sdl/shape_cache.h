// Shapes rasterised once and then blitted: SDL's software renderer fills
// triangles pixel by pixel, and blits with colour modulation take its slow
// generic path, while a plain blend of a cached, already tinted texture is
// several times cheaper. A shape is rasterised once per size (a surface);
// each tint of it is a texture made from that surface by one multiply pass.
// On renderers that tint for free (GPU), the untinted texture is returned
// and the surface is dropped once the texture holds its pixels.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

#include "platform/core/math.h"
#include "sdl/geometry.h"

namespace sdlfront {

struct ShapeKey {
  uint64_t shape;     // identity of the description (asset id and generation)
  int width, height;  // texture pixels
  uint32_t variant;   // fill method, origin, direction and amount
  auto Tie() const { return std::tie(shape, width, height, variant); }
  bool operator<(const ShapeKey& o) const { return Tie() < o.Tie(); }
};

struct ShapeTexture {
  SDL_Texture* texture = nullptr;
  bool tinted = false;  // the tint is in the pixels; blit it untinted
};

class ShapeCache {
 public:
  static constexpr size_t kMaxTextures = 1024;
  static constexpr size_t kMaxSurfaces = 512;
  static constexpr int kMaxSide = 1024;
  // Pixel memory kept besides the counts above: shapes that change size or
  // tint every frame (a pulsing arrow, a fade) would otherwise fill the
  // counts with large entries (over a GiB in a software-drawn window).
  // What the current frame uses is never dropped.
  static constexpr size_t kMaxSurfaceBytes = size_t(24) << 20;
  static constexpr size_t kMaxTextureBytes = size_t(32) << 20;

  ShapeCache() = default;
  ~ShapeCache() { Clear(); }
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // The texture of `key` tinted by `tint`, for renderer `r`. `build` draws
  // the shape on first use: it appends untinted triangles in texture
  // pixels (y down); later triangles replace earlier ones where they
  // overlap.
  ShapeTexture Get(SDL_Renderer* r, const ShapeKey& key, engine::Color tint,
                   const std::function<void(Triangles&)>& build);
  // Called once a frame; drops what was not used for a while.
  void EndFrame();
  void Clear();
  size_t Textures() const { return textures_.size(); }
  size_t SurfaceBytes() const { return surfaceBytes_; }
  size_t TextureBytes() const { return textureBytes_; }

 private:
  struct Surface {
    SDL_Surface* surface = nullptr;
    uint64_t lastUsed = 0;
    size_t bytes = 0;
  };
  struct Texture {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
    size_t bytes = 0;
  };
  using TintKey = std::pair<ShapeKey, uint32_t>;
  SDL_Surface* BaseSurface(const ShapeKey& key, const std::function<void(Triangles&)>& build);
  template <class Map>
  static void Trim(Map& m, size_t keep, size_t& bytes);
  // Drops the least recently used entries not used this frame until the
  // map holds at most `keep` bytes.
  template <class Map>
  void TrimBytes(Map& m, size_t keep, size_t& bytes);

  std::map<ShapeKey, Surface> surfaces_;
  std::map<TintKey, Texture> textures_;
  SDL_Renderer* owner_ = nullptr;
  bool tintInPixels_ = true;
  uint64_t frame_ = 0;
  size_t surfaceBytes_ = 0, textureBytes_ = 0;
};

}  // namespace sdlfront
