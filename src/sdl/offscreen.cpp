#include "sdl/offscreen.h"

#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "sdl/gl_context.h"

namespace sdlfront {

OffscreenKind Offscreen::DefaultKind() {
  const char* forced = SDL_getenv("DOCTOR_RENDER");
  return forced && SDL_strcmp(forced, "software") == 0 ? OffscreenKind::Software : OffscreenKind::Any;
}

Offscreen::Offscreen(int width, int height, OffscreenKind kind) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return;
  if (kind != OffscreenKind::Software && OpenGl(width, height)) return;
  if (kind == OffscreenKind::Gl) return;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

bool Offscreen::OpenGl(int width, int height) {
  // Headless: EGL on the offscreen driver, whatever display there is. When
  // video is up already (another frame, a window) its driver is kept; the
  // subsystem is counted, so each frame holds it until it goes.
  const bool fresh = !SDL_WasInit(SDL_INIT_VIDEO);
  if (fresh) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (fresh) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!ok) {
    why_ = std::string("no offscreen video driver (") + SDL_GetError() + ")";
    return false;
  }
  videoOwned_ = true;
  RequestGlContext();
  window_ = SDL_CreateWindow("Doctor", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_) renderer_ = CreateGlRenderer(window_, &why_);
  else why_ = std::string("no GL window (") + SDL_GetError() + ")";
  if (renderer_) return true;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoOwned_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoOwned_ = false;
  return false;
}

Offscreen::~Offscreen() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoOwned_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::Finish() {
  if (!renderer_) return;
  SDL_RenderFlush(renderer_);
  if (window_) MakeRendererContextCurrent(renderer_);
  if (window_) SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface_->pixels, surface_->pitch);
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
  // libpng directly, at zlib's fastest level and without row filters:
  // shots are written often (tests, scenarios) and read rarely. The default
  // level spent about half of a shot's run compressing, and trying every
  // filter on every row took half of what was left, for a larger file on
  // our flat-coloured screens (62 KB against 61 KB for the clinic's home).
  // Pixels are the same 8-bit RGBA.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot write " + path;
    SDL_FreeSurface(rgba);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_bytep> rows(size_t(rgba->h));
  for (int y = 0; y < rgba->h; ++y)
    rows[size_t(y)] = static_cast<png_bytep>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
  bool ok = png && info;
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, png_uint_32(rgba->w), png_uint_32(rgba->h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, &info);
  ok = std::fclose(f) == 0 && ok;
  SDL_FreeSurface(rgba);
  if (!ok && error) *error = "could not write the PNG " + path;
  return ok;
}

}  // namespace sdlfront
