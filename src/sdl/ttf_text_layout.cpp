/*
 * Finds the text run under a point by laying the label out again with the font renderer and
 * testing each glyph box in turn.
 */
#include "sdl/ttf_text_layout.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sdl/text_renderer.h"

namespace sdlfront {

LabelLayoutInput LayoutInputOf(const engine::Text& t) {
  LabelLayoutInput in;
  for (const engine::TextRun& run : t.Runs())
    in.runs.push_back({run.text, t.RunColor(run), run.bold, run.italic, run.size});
  in.fontSize = float(t.fontSize);
  if (const engine::RectTransform* rt = t.Rect()) in.size = rt->size;
  // The anchor counts three columns per row: value 5 gives alignX 2 and alignY 1.
  in.alignX = int(t.alignment) % 3;
  in.alignY = int(t.alignment) / 3;
  in.wrap = t.horizontalOverflow == engine::TextOverflow::Wrap;
  in.lineSpacing = t.lineSpacing;
  return in;
}

int TtfTextLayout::RunAt(const engine::Text& label, engine::Vec2 local) const {
  const engine::RectTransform* rt = label.Rect();
  if (!rt) return -1;
  // Glyph boxes are measured from the rectangle's minimum corner, so the point is shifted to
  // match.
  engine::Vec2 p = local - rt->LocalMin();
  for (const PlacedGlyph& g : text_.Layout(LayoutInputOf(label), 1))
    if (p.x >= g.min.x && p.x <= g.max.x && p.y >= g.min.y && p.y <= g.max.y) return g.run;
  return -1;
}

}  // namespace sdlfront
