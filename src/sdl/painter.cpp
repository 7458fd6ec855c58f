#include "sdl/painter.h"

#include <algorithm>

namespace sdlfront {

static Uint8 Byte(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

void Painter::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  if (a.c.a <= 0.002f && b.c.a <= 0.002f && c.c.a <= 0.002f) return;
  for (const Vertex* p : {&a, &b, &c}) v_.push_back({{p->p.x, p->p.y}, ToSdl(p->c), {0, 0}});
  if (v_.size() >= 3 * 4096) Flush();
}

void Painter::Add(const Triangles& t) {
  for (size_t i = 0; i + 2 < t.size(); i += 3) AddTriangle(t[i], t[i + 1], t[i + 2]);
}

void Painter::AddRect(float x0, float y0, float x1, float y1, engine::Color c) {
  Vertex a{{x0, y0}, c}, b{{x1, y0}, c}, d{{x1, y1}, c}, e{{x0, y1}, c};
  AddTriangle(a, b, d);
  AddTriangle(a, d, e);
}

void Painter::Blit(SDL_Texture* t, const SDL_FRect& dst, engine::Color tint) {
  if (!t || tint.a <= 0.002f) return;
  Flush();
  SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  SDL_RenderCopyF(r_, t, nullptr, &dst);
}

void Painter::Flush() {
  if (v_.empty()) return;
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r_, nullptr, v_.data(), int(v_.size()), nullptr, 0);
  drawn_ += v_.size() / 3;
  v_.clear();
}

}  // namespace sdlfront
