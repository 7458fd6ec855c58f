/*
 * Rasterises shapes into surfaces, makes textures from them and keeps both until space or age
 * pushes them out. Get looks for a finished texture first, then asks BaseSurface for the pixels,
 * which runs the caller's build function on a miss. A software renderer gets one texture per tint,
 * other renderers one per shape. Each entry carries the frame of its last use, and both trimming
 * methods and EndFrame go by it, so EndFrame must be called once per frame for ages to mean
 * anything. The byte totals have to change together with the maps.
 */
#include "sdl/shape_cache.h"

#include <algorithm>
#include <vector>

#include "sdl/painter.h"

namespace sdlfront {

namespace {

void Destroy(SDL_Surface* s) {
  if (s) SDL_FreeSurface(s);
}
void Destroy(SDL_Texture* t) {
  if (t) SDL_DestroyTexture(t);
}

// Opaque white packs to 0xFFFFFFFF, the same value Get uses for an untinted texture, so one test
// covers both cases.
uint32_t Pack(SDL_Color c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

}  // namespace

template <class Map>
void ShapeCache::TrimBytes(Map& m, size_t keep, size_t& bytes) {
  if (bytes <= keep) return;
  // Collecting iterators and erasing through them later works because erasing from a std::map
  // leaves iterators to the other entries valid.
  std::vector<typename Map::iterator> old;
  for (auto it = m.begin(); it != m.end(); ++it)
    if (it->second.lastUsed < frame_) old.push_back(it);
  std::sort(old.begin(), old.end(),
            [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : old) {
    // If the entries used this frame alone exceed the limit, the list runs out first and the map
    // stays above `keep`.
    if (bytes <= keep) break;
    if constexpr (requires { it->second.surface; }) Destroy(it->second.surface);
    else Destroy(it->second.texture);
    bytes -= it->second.bytes;
    m.erase(it);
  }
}

// Brings the entry count down to about `keep` by finding the age that splits the map and dropping
// what is strictly older. Entries as old as the cut stay, so many entries of one age can leave
// more than `keep`; in return, what the current frame used survives.
template <class Map>
void ShapeCache::Trim(Map& m, size_t keep, size_t& bytes) {
  if (m.size() <= keep) return;
  std::vector<uint64_t> ages;
  ages.reserve(m.size());
  for (auto& [k, v] : m) ages.push_back(v.lastUsed);
  // With 512 entries and 384 to keep, the value at index 128 is the cut: at most 128 entries are
  // older. A partial sort is enough, as only that one value is read.
  std::nth_element(ages.begin(), ages.begin() + long(m.size() - keep), ages.end());
  const uint64_t cut = ages[m.size() - keep];
  for (auto it = m.begin(); it != m.end();) {
    if (it->second.lastUsed < cut) {
      if constexpr (requires { it->second.surface; }) Destroy(it->second.surface);
      else Destroy(it->second.texture);
      bytes -= it->second.bytes;
      it = m.erase(it);
    } else {
      ++it;
    }
  }
}

// Returns the untinted pixels of a shape, drawing them on a miss. The cache keeps ownership, and
// the pointer holds until the entry is trimmed, goes stale or is dropped by Get.
SDL_Surface* ShapeCache::BaseSurface(const ShapeKey& key, const std::function<void(Triangles&)>& build) {
  if (auto it = surfaces_.find(key); it != surfaces_.end()) {
    it->second.lastUsed = frame_;
    return it->second.surface;
  }
  // Trimming goes down to three quarters, not just below the limit, so that a full cache does not
  // have to trim again at each new shape. It runs before the insert, so the new entry cannot be a
  // victim.
  if (surfaces_.size() >= kMaxSurfaces) Trim(surfaces_, kMaxSurfaces * 3 / 4, surfaceBytes_);
  const size_t bytes = size_t(key.width) * size_t(key.height) * 4;
  if (surfaceBytes_ + bytes > kMaxSurfaceBytes) TrimBytes(surfaces_, kMaxSurfaceBytes * 3 / 4, surfaceBytes_);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) {
    SDL_FillRect(s, nullptr, 0);
    if (SDL_Renderer* sr = SDL_CreateSoftwareRenderer(s)) {
      Triangles t;
      build(t);
      std::vector<SDL_Vertex> v;
      v.reserve(t.size());
      for (const Vertex& x : t) v.push_back({{x.p.x, x.p.y}, ToSdl(x.c), {0, 0}});
      // No blending here: translucent edges must land in the surface with their own alpha, to be
      // blended once when the texture is drawn.
      SDL_SetRenderDrawBlendMode(sr, SDL_BLENDMODE_NONE);
      if (!v.empty()) SDL_RenderGeometry(sr, nullptr, v.data(), int(v.size()), nullptr, 0);
      SDL_RenderFlush(sr);
      SDL_DestroyRenderer(sr);
    }
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  }
  // A failed surface is stored as null with 0 bytes, so the same key is not tried again until the
  // entry is dropped.
  surfaces_[key] = {s, frame_, s ? bytes : 0};
  if (s) surfaceBytes_ += bytes;
  return s;
}

ShapeTexture ShapeCache::Get(SDL_Renderer* r, const ShapeKey& key, engine::Color tint,
                             const std::function<void(Triangles&)>& build) {
  if (key.width <= 0 || key.height <= 0 || key.width > kMaxSide || key.height > kMaxSide) return {};
  if (owner_ != r) {
    // Textures belong to the renderer that made them, so a change of renderer empties the cache.
    Clear();
    owner_ = r;
    SDL_RendererInfo info{};
    // If the renderer cannot be queried, it is treated as a software one.
    tintInPixels_ = SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
  }
  const SDL_Color t = ToSdl(tint);
  const uint32_t tintKey = tintInPixels_ ? Pack(t) : 0xFFFFFFFFu;
  TintKey k{key, tintKey};
  if (auto it = textures_.find(k); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return {it->second.texture, tintInPixels_};
  }
  SDL_Surface* base = BaseSurface(key, build);
  if (!base) return {};
  if (textures_.size() >= kMaxTextures) Trim(textures_, kMaxTextures * 3 / 4, textureBytes_);
  const size_t bytes = size_t(base->w) * size_t(base->h) * 4;
  if (textureBytes_ + bytes > kMaxTextureBytes) TrimBytes(textures_, kMaxTextureBytes * 3 / 4, textureBytes_);
  SDL_Texture* tex = nullptr;
  if (tintKey == 0xFFFFFFFFu) {
    tex = SDL_CreateTextureFromSurface(r, base);
  } else if (SDL_Surface* c = SDL_ConvertSurface(base, base->format, 0)) {
    const uint32_t mr = t.r, mg = t.g, mb = t.b, ma = t.a;
    for (int y = 0; y < c->h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(c->pixels) + size_t(y) * size_t(c->pitch));
      for (int x = 0; x < c->w; ++x) {
        uint32_t p = row[x];
        // Integer multiply, rounded down: alpha 200 under a tint alpha of 128 gives 100.
        uint32_t a = (p >> 24) * ma / 255, rr = ((p >> 16) & 255) * mr / 255, g = ((p >> 8) & 255) * mg / 255,
                 b = (p & 255) * mb / 255;
        row[x] = a << 24 | rr << 16 | g << 8 | b;
      }
    }
    tex = SDL_CreateTextureFromSurface(r, c);
    SDL_FreeSurface(c);
  }
  if (tex) {
    // Fully opaque shapes (backgrounds, mostly) copy without blending.
    bool opaque = t.a == 255;
    for (int y = 0; opaque && y < base->h; ++y) {
      auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(base->pixels) +
                                                    size_t(y) * size_t(base->pitch));
      for (int x = 0; x < base->w; ++x)
        if ((row[x] >> 24) != 255) {
          opaque = false;
          break;
        }
    }
    // Where the tint comes later, at the blit, its alpha may be below one, so blending must stay
    // on even for an opaque shape.
    SDL_SetTextureBlendMode(tex, opaque && tintInPixels_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A renderer that tints for free needs one texture per shape: the
    // texture holds the pixels, the surface would only double them.
    if (!tintInPixels_) {
      // The entry is sure to exist, since BaseSurface has just found or inserted it. `base` points
      // to freed memory after this and must not be used below.
      auto it = surfaces_.find(key);
      Destroy(it->second.surface);
      surfaceBytes_ -= it->second.bytes;
      surfaces_.erase(it);
    }
  }
  textures_[k] = {tex, frame_, tex ? bytes : 0};
  if (tex) textureBytes_ += bytes;
  return {tex, tintInPixels_};
}

void ShapeCache::EndFrame() {
  ++frame_;
  if (frame_ % 60) return;
  auto stale = [&](auto& m, size_t& bytes) {
    for (auto it = m.begin(); it != m.end();) {
      // Checked every 60 frames, so an entry last used in frame 10 survives the check at 300 (age
      // 290) and goes at 360 (age 350).
      if (frame_ - it->second.lastUsed > 300) {
        if constexpr (requires { it->second.surface; }) Destroy(it->second.surface);
        else Destroy(it->second.texture);
        bytes -= it->second.bytes;
        it = m.erase(it);
      } else {
        ++it;
      }
    }
  };
  stale(surfaces_, surfaceBytes_);
  stale(textures_, textureBytes_);
}

void ShapeCache::Clear() {
  for (auto& [k, e] : textures_) Destroy(e.texture);
  for (auto& [k, e] : surfaces_) Destroy(e.surface);
  textures_.clear();
  surfaces_.clear();
  surfaceBytes_ = textureBytes_ = 0;
}

}  // namespace sdlfront
