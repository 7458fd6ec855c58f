// Draws one frame of the engine's model into an SDL renderer, the same for
// the window and the offscreen surface: camera background, the 3D world
// (with OpenGL ES when the renderer draws with it, else as sorted
// triangles through the painter),
// IK hand-goal markers, canvases in order (and UI images outside any
// canvas; mini-maps over their pictures), on-screen joysticks, then the ads sandbox's placeholders.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "sdl/letterbox.h"
#include "sdl/painter.h"

namespace engine {
class Canvas;
class Engine;
class MiniMap;
}  // namespace engine

namespace sdlfront {

class TextRenderer;
class ShapeCache;
class GlWorld;

struct FrameStats {
  size_t worldTriangles = 0;
  size_t worldDraws = 0, worldUploadBytes = 0;  // GL draw calls, bytes sent to the GPU
  size_t uiGraphics = 0;
  size_t glyphs = 0;
};

// Where the ads overlay put its buttons this frame (reference pixels).
struct OverlayButtons {
  bool fullScreenAd = false;  // a full-screen ad covers the game
  engine::Vec2 closeMin, closeMax;
};

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, TextRenderer& text);
  ~FrameRenderer();

  // The whole frame, letterboxed into the renderer's output.
  void Render(engine::Engine& e, const Letterbox& box);
  const FrameStats& Stats() const { return stats_; }
  const OverlayButtons& Buttons() const { return buttons_; }

  // A press at a reference point that belongs to the front end's own
  // overlays (a full-screen ad and its close button); handles it
  // and returns true, so the game never sees that press.
  bool HandleOverlayPress(engine::Engine& e, engine::Vec2 at);

  SDL_Renderer* Renderer() const { return renderer_; }
  // True when the 3D world is drawn with OpenGL ES (the renderer draws
  // with it), false on the software path.
  bool DrawsWithGl() const { return gl_ != nullptr; }

 private:
  SDL_Renderer* renderer_;
  TextRenderer& text_;
  std::unique_ptr<ShapeCache> shapes_;
  std::unique_ptr<GlWorld> gl_;
  FrameStats stats_;
  OverlayButtons buttons_;
};

// The passes, each in its own file.
struct DrawContext {
  engine::Engine& engine;
  SDL_Renderer* renderer;
  Painter& painter;
  TextRenderer& text;
  ShapeCache& shapes;
  Letterbox box;
  FrameStats& stats;
  GlWorld* gl = nullptr;  // null: the world goes through the painter
};

void DrawBackgroundAndWorld(DrawContext& ctx);
void DrawIkMarkers(DrawContext& ctx);
void DrawUi(DrawContext& ctx);
void DrawJoysticks(DrawContext& ctx);
// A mini-map's icons inside its rectangle (and a plain disc under them
// when `background`); maps without a picture of their own, after the UI.
void DrawMiniMap(DrawContext& ctx, const engine::MiniMap& map, const engine::Canvas* canvas, bool background);
void DrawMiniMapsWithoutPicture(DrawContext& ctx);
void DrawAds(DrawContext& ctx, OverlayButtons& buttons);

// Text in reference pixels (y up) with its top-left at `topLeft`; for the
// front end's own captions.
void DrawCaption(DrawContext& ctx, const std::string& text, engine::Vec2 topLeft, engine::Vec2 size, float fontSize,
                 engine::Color color, int alignX = 1);
// A filled ellipse in reference pixels.
void DrawDisc(DrawContext& ctx, engine::Vec2 center, float radius, engine::Color fill);
// A rounded rectangle in reference pixels.
void DrawPanel(DrawContext& ctx, engine::Vec2 min, engine::Vec2 max, float radius, engine::Color fill,
               engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);

}  // namespace sdlfront
