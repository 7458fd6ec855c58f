// A headless frame for screenshots and tests, no display needed. It draws
// with OpenGL ES through SDL's "offscreen" video driver (EGL on Mesa, no X
// server) when it can, the world into a framebuffer object, and reads the
// pixels back into a memory surface. Where no GL context can be had it
// falls back to SDL's software renderer drawing straight into the surface
// (the world then goes through the sorted software path).
#pragma once
#include <SDL.h>

#include <string>

#include "platform/core/math.h"

namespace sdlfront {

enum class OffscreenKind {
  Any,       // GL when it can be had, else software
  Gl,        // GL or nothing (Ok() false, Why() says why)
  Software,  // SDL's software renderer
};

class Offscreen {
 public:
  Offscreen(int width = 1280, int height = 720, OffscreenKind kind = DefaultKind());
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  // Software when DOCTOR_RENDER=software, else Any.
  static OffscreenKind DefaultKind();

  bool Ok() const { return renderer_ != nullptr; }
  bool UsesGl() const { return window_ != nullptr; }
  // Why GL was not used (empty when it is).
  const std::string& Why() const { return why_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Surface* Surface() const { return surface_; }
  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }

  // Carries out the drawing queued so far and, with GL, reads the frame
  // into the surface (before reading pixels).
  void Finish();
  // The pixel at (x, y), y down as in the image, 0..255 per channel.
  SDL_Color Pixel(int x, int y) const;
  // The pixel under a reference point (1280 x 720, y up) of a 1280 x 720 surface.
  SDL_Color PixelAtReference(engine::Vec2 p) const { return Pixel(int(p.x), int(720 - 1 - p.y)); }
  // Writes the surface as PNG; false (and `error`) on failure.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;

 private:
  bool OpenGl(int width, int height);
  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoOwned_ = false;
  std::string why_;
};

}  // namespace sdlfront
