// The shape cache keeps its pixel memory within budget when shapes change
// size or tint every frame, never drops what the current frame drew, and
// keeps its count of bytes equal to what it holds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sdl/offscreen.h"
#include "sdl/shape_cache.h"

namespace {

using sdlfront::ShapeCache;
using sdlfront::ShapeKey;

void Square(sdlfront::Triangles& t, int side) {
  const float s = float(side);
  engine::Color c = engine::Color::White();
  t.push_back({{0, 0}, c});
  t.push_back({{s, 0}, c});
  t.push_back({{s, s}, c});
  t.push_back({{0, 0}, c});
  t.push_back({{s, s}, c});
  t.push_back({{0, s}, c});
}

TEST(ShapeCache, AShapeThatChangesEveryFrameStaysWithinTheBudget) {
  sdlfront::Offscreen screen(64, 64, sdlfront::OffscreenKind::Software);
  ASSERT_TRUE(screen.Ok());
  ShapeCache cache;
  constexpr int kSide = 500;  // about 1 MB of pixels a size
  constexpr size_t kBytes = size_t(kSide) * kSide * 4;
  size_t most = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // One steady shape and one that grows a pixel and changes tint each frame.
    auto build = [](int side) { return [side](sdlfront::Triangles& t) { Square(t, side); }; };
    ShapeKey steady{1, 200, 200, 0};
    ShapeKey pulsing{2, kSide + frame, kSide + frame, 0};
    EXPECT_NE(cache.Get(screen.Renderer(), steady, engine::Color{1, 0, 0, 1}, build(200)).texture, nullptr);
    EXPECT_NE(cache.Get(screen.Renderer(), pulsing, engine::Color{0, 0, 1, 0.5f + frame / 400.0f}, build(kSide + frame))
                  .texture,
              nullptr);
    most = std::max(most, cache.SurfaceBytes() + cache.TextureBytes());
    cache.EndFrame();
  }
  EXPECT_LE(cache.SurfaceBytes(), ShapeCache::kMaxSurfaceBytes + 2 * kBytes);
  EXPECT_LE(cache.TextureBytes(), ShapeCache::kMaxTextureBytes + 2 * kBytes);
  EXPECT_LE(most, ShapeCache::kMaxSurfaceBytes + ShapeCache::kMaxTextureBytes + 4 * kBytes);
  EXPECT_GE(cache.Textures(), 2u);  // this frame's two are still there
  cache.Clear();
  EXPECT_EQ(cache.SurfaceBytes() + cache.TextureBytes(), 0u);
  EXPECT_EQ(cache.Textures(), 0u);
}

TEST(ShapeCache, WhatThisFrameDrewIsKeptEvenOverBudget) {
  sdlfront::Offscreen screen(64, 64, sdlfront::OffscreenKind::Software);
  ASSERT_TRUE(screen.Ok());
  ShapeCache cache;
  // More distinct large shapes in one frame than the budget holds.
  const int side = 1000;
  const size_t each = size_t(side) * side * 4;
  const int n = int(ShapeCache::kMaxTextureBytes / each) + 4;
  std::vector<SDL_Texture*> drawn;
  for (int i = 0; i < n; ++i)
    drawn.push_back(cache
                        .Get(screen.Renderer(), ShapeKey{uint64_t(10 + i), side, side, 0}, engine::Color::White(),
                             [&](sdlfront::Triangles& t) { Square(t, side); })
                        .texture);
  EXPECT_EQ(cache.Textures(), size_t(n));
  // Asked again in the same frame, each comes back as it was.
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(cache
                  .Get(screen.Renderer(), ShapeKey{uint64_t(10 + i), side, side, 0}, engine::Color::White(),
                       [&](sdlfront::Triangles& t) { Square(t, side); })
                  .texture,
              drawn[size_t(i)]);
  // The next frame's first new shape makes room.
  cache.EndFrame();
  cache.Get(screen.Renderer(), ShapeKey{999, side, side, 0}, engine::Color::White(),
            [&](sdlfront::Triangles& t) { Square(t, side); });
  EXPECT_LE(cache.TextureBytes(), ShapeCache::kMaxTextureBytes);
}

}  // namespace
