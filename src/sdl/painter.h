// Batches coloured triangles for SDL_RenderGeometry and keeps them in order
// with textured quads (glyphs). Coordinates are render-target pixels.
#pragma once
#include <SDL.h>

#include <vector>

#include "sdl/geometry.h"

namespace sdlfront {

SDL_Color ToSdl(engine::Color c);

class Painter {
 public:
  // Triangles kept before they are handed to SDL in one call.
  static constexpr size_t kMaxBatchTriangles = 4096;

  explicit Painter(SDL_Renderer* r) : r_(r) {}
  SDL_Renderer* Renderer() const { return r_; }

  void Add(const Triangles& t);
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // An axis-aligned rectangle of one colour: much cheaper than triangles
  // in the software renderer.
  void AddRect(float x0, float y0, float x1, float y1, engine::Color c);
  // A texture tinted by `tint` into dst; flushes the triangles first so the
  // order of drawing is kept.
  void Blit(SDL_Texture* t, const SDL_FRect& dst, engine::Color tint);
  // The same, turned `degrees` clockwise on the target around dst's centre.
  void BlitTurned(SDL_Texture* t, const SDL_FRect& dst, double degrees, engine::Color tint);
  void Flush();
  size_t TrianglesDrawn() const { return drawn_; }

 private:
  SDL_Renderer* r_;
  // Opaque triangles go without blending: SDL's software renderer blends
  // a triangle through a temporary surface, which costs far more.
  std::vector<SDL_Vertex> v_;
  bool opaque_ = true;
  size_t drawn_ = 0;
};

}  // namespace sdlfront
