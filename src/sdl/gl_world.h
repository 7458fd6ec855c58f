// The 3D world drawn with OpenGL ES 3 into the GL context of SDL's
// GLES2 renderer: every mesh kept on the GPU and its copies drawn
// instanced, a depth buffer, back faces culled, a directional light plus
// ambient (per corner), exponential fog, a sorted transparent pass and
// one pass per camera with its own viewport and clear. Everything is drawn
// into an own framebuffer object the size of the letterboxed screen and
// then copied into the renderer's target, so the UI that SDL draws next
// lands over it in the same frame. SDL's GL state is saved before and put
// back after, so its state cache stays true.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "sdl/letterbox.h"
#include "sdl/world_raster.h"

namespace sdlfront {

enum class GlClear { Sky, Color, Depth, Nothing };

struct GlCameraPass {
  ViewCamera view;
  GlClear clear = GlClear::Color;
  engine::Color clearColor = engine::Color::Black();
  // A sky fades from the bottom colour at the bottom of the view to the
  // top colour at its top (equal colours: a plain sky).
  engine::Color skyBottom = engine::Color::Black(), skyTop = engine::Color::Black();
  // Normalised viewport on the reference screen (0..1, origin bottom left).
  float viewX = 0, viewY = 0, viewW = 1, viewH = 1;
};

// What a frame cost: triangles sent (back faces included, GL culls
// them), draw calls, and bytes uploaded to the GPU (per-draw data, and
// meshes and textures seen for the first time or changed).
struct GlWorldStats {
  size_t triangles = 0, draws = 0, uploadBytes = 0;
};

class GlWorld {
 public:
  // A GL world for `renderer` when it draws with OpenGL ES 3; null (and
  // `why`) otherwise.
  static std::unique_ptr<GlWorld> Create(SDL_Renderer* renderer, std::string* why = nullptr);
  ~GlWorld();
  GlWorld(const GlWorld&) = delete;
  GlWorld& operator=(const GlWorld&) = delete;

  // Draws the passes in order and copies the result into the letterbox's
  // screen area of the renderer's current target.
  GlWorldStats Draw(const std::vector<GlCameraPass>& passes, const WorldLighting& light,
                    const std::vector<WorldItem>& items, const Letterbox& box);

  struct Impl;

 private:
  explicit GlWorld(SDL_Renderer* renderer);
  SDL_Renderer* renderer_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sdlfront
