// Shots are written at a fast compression level; what is read back is
// exactly what was on the surface, transparency included.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "sdl/offscreen.h"
#include "support/fixture.h"

namespace {

TEST(PngSave, WhatIsReadBackIsWhatWasOnTheSurface) {
  sdlfront::Offscreen screen(97, 41, sdlfront::OffscreenKind::Software);
  ASSERT_TRUE(screen.Ok());
  SDL_Surface* s = screen.Surface();
  ASSERT_NE(s, nullptr);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // Rows start pitch bytes apart, which can be more than w * 4, so the row offset is taken in
      // bytes before the row is read as 32-bit pixels.
      auto* row = static_cast<Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch);
      // Red, green and blue wrap at 256 through the Uint8 casts, so neighbouring pixels differ.
      // Alpha does not wrap here: x + y is at most 96 + 40 = 136, giving alphas from 255 down to
      // 119.
      reinterpret_cast<Uint32*>(row)[x] =
          SDL_MapRGBA(s->format, Uint8(x * 7 + y), Uint8(y * 13), Uint8((x ^ y) * 5), Uint8(255 - (x + y) % 200));
    }
  SDL_UnlockSurface(s);
  std::string path = testing_support::TempDir("png-save") + "/shot.png";
  std::string error;
  ASSERT_TRUE(screen.SavePng(path, &error)) << error;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loader picks its own pixel format. RGBA32 puts the bytes in r, g, b, a order on any byte
  // order, which the p[0] to p[3] comparison below relies on.
  SDL_Surface* back = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->w, s->w);
  ASSERT_EQ(back->h, s->h);
  int differing = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      SDL_Color want = screen.Pixel(x, y);
      const Uint8* p = static_cast<const Uint8*>(back->pixels) + size_t(y) * size_t(back->pitch) + size_t(x) * 4;
      // Adds one per wrong pixel, whichever channels differ, so a failure gives one total instead
      // of up to 97 * 41 = 3977 messages.
      differing += p[0] != want.r || p[1] != want.g || p[2] != want.b || p[3] != want.a;
    }
  SDL_FreeSurface(back);
  EXPECT_EQ(differing, 0);
  // TempDir makes a new empty folder on each call, so missing/dir cannot exist and the save has to
  // report failure.
  EXPECT_FALSE(screen.SavePng(testing_support::TempDir("png-save") + "/missing/dir/shot.png", &error));
}

}  // namespace
