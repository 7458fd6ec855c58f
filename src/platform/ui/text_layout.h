// Where a label's glyphs sit. The engine's model is monospace: each glyph
// is 0.55 × the font size wide, lines are 1.2 × the font size (× lineSpacing)
// high, words wrap at the rectangle's width. A front end with real fonts can
// install its own layout in the UI system (UiSystem::SetTextLayout) so link
// clicks land where it draws them.
#pragma once
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Text;

class TextLayout {
 public:
  virtual ~TextLayout() = default;
  // The index of the run (Text::Runs) under a point of the label's
  // rectangle in local coordinates, or -1.
  virtual int RunAt(const Text& text, Vec2 local) const = 0;
};

struct TextGlyph {
  int run;        // index into Text::Runs
  Vec2 min, max;  // box in the label's local coordinates
};

class MonospaceTextLayout : public TextLayout {
 public:
  static constexpr float kGlyphWidth = 0.55f;  // × font size
  static constexpr float kLineHeight = 1.2f;   // × font size

  // Every glyph's box, in reading order (line breaks have none).
  std::vector<TextGlyph> Glyphs(const Text& text) const;
  int RunAt(const Text& text, Vec2 local) const override;
};

}  // namespace engine
