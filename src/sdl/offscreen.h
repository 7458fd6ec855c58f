// A software renderer drawing into a memory surface: headless frames for
// screenshots and tests, no display and no video subsystem needed.
#pragma once
#include <SDL.h>

#include <string>

#include "platform/core/math.h"

namespace sdlfront {

class Offscreen {
 public:
  Offscreen(int width = 1280, int height = 720);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Surface* Surface() const { return surface_; }
  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }

  // Carries out the drawing queued so far (before reading pixels).
  void Finish() { if (renderer_) SDL_RenderFlush(renderer_); }
  // The pixel at (x, y), y down as in the image, 0..255 per channel.
  SDL_Color Pixel(int x, int y) const;
  // The pixel under a reference point (1280 x 720, y up) of a 1280 x 720 surface.
  SDL_Color PixelAtReference(engine::Vec2 p) const { return Pixel(int(p.x), int(720 - 1 - p.y)); }
  // Writes the surface as PNG; false (and `error`) on failure.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace sdlfront
