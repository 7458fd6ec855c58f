// Text through SDL2_ttf: Andika from the system (DejaVu Sans where it is
// missing or cannot be read), read like every data file (regular files
// only, capped) into memory that the fonts use, one font per pixel size and
// style, one texture per glyph (white, tinted when drawn), and a
// word-wrapping layout that both the drawing and link hit tests use.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/math.h"

namespace sdlfront {

class Painter;

// One styled piece of a label.
struct StyledRun {
  std::string text;  // UTF-8
  engine::Color color;
  bool bold = false, italic = false;
  float size = 0;  // 0: the label's size
};

struct LabelLayoutInput {
  std::vector<StyledRun> runs;
  float fontSize = 14;
  engine::Vec2 size{100, 20};  // the label's rectangle, local units
  int alignX = 0;              // 0 left, 1 centre, 2 right
  int alignY = 0;              // 0 top, 1 middle, 2 bottom
  bool wrap = true;
  float lineSpacing = 1;
};

struct PlacedGlyph {
  int run;
  uint32_t codepoint;
  engine::Vec2 min, max;  // from the rectangle's bottom-left corner, local units, y up
  int pixelSize;          // the font's pixel size used to draw it
  int style;              // TTF_STYLE_* bits
  float unitsPerPixel;    // local units per pixel of that font
};

std::vector<uint32_t> DecodeUtf8(const std::string& s);

class TextRenderer {
 public:
  // Opens TTF and finds the font; works without a renderer (layout only).
  // A font file that is there but cannot be read (not a regular file, too
  // large, not a font) is passed over with one line on stderr naming it.
  TextRenderer();
  // Looks in `fontDirs` only, in order.
  explicit TextRenderer(const std::vector<std::string>& fontDirs);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool HasFont() const { return regular_.bytes != nullptr; }
  const std::string& FontPath() const { return regular_.path; }
  const std::string& BoldFontPath() const { return bold_.path; }
  // The lines written about font files passed over.
  const std::vector<std::string>& FontProblems() const { return problems_; }

  // Glyph boxes of a label laid out for drawing at `pixelsPerUnit` target
  // pixels per local unit (1 for hit tests).
  std::vector<PlacedGlyph> Layout(const LabelLayoutInput& in, float pixelsPerUnit);

  // Draws laid-out glyphs; `toTarget` maps a local point (from the
  // rectangle's bottom-left corner) to target pixels, `targetPerUnit`
  // target pixels per local unit.
  template <class Map>
  void Draw(SDL_Renderer* r, Painter& p, const std::vector<PlacedGlyph>& glyphs,
            const std::vector<engine::Color>& runColors, Map toTarget, float targetPerUnit);

  size_t CachedGlyphs() const { return glyphs_.size(); }
  // Drops textures made for `r` (renderer going away).
  void ReleaseTextures();

 private:
  struct Glyph {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  // A font file read into memory; the bytes outlive every font opened from them.
  struct FontFile {
    std::string path;
    std::shared_ptr<const std::string> bytes;
  };
  bool FindFont(const std::vector<std::string>& dirs, const char* file, FontFile& out);
  TTF_Font* FontFor(int pixelSize, int style);
  const Glyph* GlyphFor(SDL_Renderer* r, int pixelSize, int style, uint32_t cp);
  void BlitGlyph(SDL_Renderer* r, Painter& p, const PlacedGlyph& g, engine::Vec2 topLeft, float k, engine::Color c);

  FontFile regular_, bold_;
  std::vector<std::string> problems_;
  bool ttfOwned_ = false;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::map<std::tuple<int, int, uint32_t>, Glyph> glyphs_;
  SDL_Renderer* texturesFor_ = nullptr;
};

template <class Map>
void TextRenderer::Draw(SDL_Renderer* r, Painter& p, const std::vector<PlacedGlyph>& glyphs,
                        const std::vector<engine::Color>& runColors, Map toTarget, float targetPerUnit) {
  for (const PlacedGlyph& g : glyphs) {
    engine::Vec2 tl = toTarget(engine::Vec2{g.min.x, g.max.y});
    BlitGlyph(r, p, g, tl, g.unitsPerPixel * targetPerUnit, runColors.at(size_t(g.run)));
  }
}

}  // namespace sdlfront
