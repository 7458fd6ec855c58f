/*
 * Turns coloured triangles, rectangles and textured quads into SDL render calls while keeping the
 * order in which they were added. Triangles gather in one vertex list with a single blend mode; a
 * change between opaque and translucent, a full list, or a rectangle or texture sends the list out
 * first. The last batch stays queued until Flush is called, so a frame has to end with it.
 */
#include "sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

// Clamps before scaling, so colours outside 0..1 cannot wrap round; 0.5 becomes 128.
static Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

void Painter::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  if (a.c.a <= 0.002f && b.c.a <= 0.002f && c.c.a <= 0.002f) return;
  SDL_Color ca = ToSdl(a.c), cb = ToSdl(b.c), cc = ToSdl(c.c);
  // Judged on the rounded bytes, so an alpha of 0.999 already counts as opaque and goes without
  // blending.
  const bool opaque = ca.a == 255 && cb.a == 255 && cc.a == 255;
  if (opaque != opaque_ && !v_.empty()) Flush();
  opaque_ = opaque;
  v_.push_back({{a.p.x, a.p.y}, ca, {0, 0}});
  v_.push_back({{b.p.x, b.p.y}, cb, {0, 0}});
  v_.push_back({{c.p.x, c.p.y}, cc, {0, 0}});
  // The limit is in triangles and the list in vertices: 4096 triangles are 12288 entries.
  if (v_.size() >= 3 * kMaxBatchTriangles) Flush();
}

void Painter::Add(const Triangles& t) {
  for (size_t i = 0; i + 2 < t.size(); i += 3) AddTriangle(t[i], t[i + 1], t[i + 2]);
}

void Painter::AddRect(float x0, float y0, float x1, float y1, engine::Color c) {
  SDL_Color s = ToSdl(c);
  if (s.a == 0) return;
  Flush();
  // Corners may come in either order; the width and height are made positive here.
  SDL_FRect r{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
  SDL_SetRenderDrawBlendMode(r_, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, s.r, s.g, s.b, s.a);
  SDL_RenderFillRectF(r_, &r);
}

void Painter::Blit(SDL_Texture* t, const SDL_FRect& dst, engine::Color tint) {
  if (!t || tint.a <= 0.002f) return;
  Flush();
  SDL_Color c = ToSdl(tint);
  // Setting a modulation that is already there costs nothing, but white
  // must be set too: it keeps the software renderer on its fast blits.
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  SDL_RenderCopyF(r_, t, nullptr, &dst);
}

void Painter::BlitTurned(SDL_Texture* t, const SDL_FRect& dst, double degrees, engine::Color tint) {
  if (!t || tint.a <= 0.002f) return;
  Flush();
  SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  SDL_RenderCopyExF(r_, t, nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE);
}

void Painter::Flush() {
  if (v_.empty()) return;
  SDL_SetRenderDrawBlendMode(r_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r_, nullptr, v_.data(), int(v_.size()), nullptr, 0);
  // Counts batched triangles; rectangles and blits are not included.
  drawn_ += v_.size() / 3;
  v_.clear();
}

}  // namespace sdlfront
