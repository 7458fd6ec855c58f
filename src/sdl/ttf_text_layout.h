// The engine's text layout hook answered with the real font's glyph
// boxes, so a click on a link lands on the run drawn there.
#pragma once
#include "platform/ui/text_layout.h"

namespace sdlfront {

class TextRenderer;
struct LabelLayoutInput;

class TtfTextLayout : public engine::TextLayout {
 public:
  // `text` must outlive the engine that holds this layout.
  explicit TtfTextLayout(TextRenderer& text) : text_(text) {}
  int RunAt(const engine::Text& label, engine::Vec2 local) const override;

 private:
  TextRenderer& text_;
};

// The layout input of a label (runs, size, alignment), colours included.
LabelLayoutInput LayoutInputOf(const engine::Text& label);

}  // namespace sdlfront
