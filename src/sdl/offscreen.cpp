#include "sdl/offscreen.h"

#include <SDL_image.h>

namespace sdlfront {

Offscreen::Offscreen(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

Offscreen::~Offscreen() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Color Offscreen::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
  Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
  SDL_Color c;
  SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool Offscreen::SavePng(const std::string& path, std::string* error) const {
  if (!surface_) {
    if (error) *error = "no surface";
    return false;
  }
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    if (error) *error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace sdlfront
