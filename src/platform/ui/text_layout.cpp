/*
 * Places a label's text as monospace glyph boxes and finds the run under a point. Glyphs drives
 * the work: Split flattens the runs into measured glyphs, Wrap sorts them into lines, and
 * alignment then shifts each line inside the rectangle. RunAt rebuilds those boxes on each call
 * and keeps nothing between calls.
 */
#include "platform/ui/text_layout.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

struct Glyph {
  int run;
  float width;
  char kind;  // 'w' word character, ' ' space, '\n' line break
};

size_t CodePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray continuation byte counts as one glyph
}

std::vector<Glyph> Split(const Text& t) {
  std::vector<Glyph> out;
  const auto& runs = t.Runs();
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    float size = runs[r].size > 0 ? runs[r].size : float(t.fontSize);
    for (size_t i = 0; i < s.size(); i += CodePointLength(static_cast<unsigned char>(s[i]))) {
      char k = s[i] == '\n' ? '\n' : (s[i] == ' ' || s[i] == '\t') ? ' ' : 'w';
      out.push_back({int(r), k == '\n' ? 0 : size * MonospaceTextLayout::kGlyphWidth, k});
    }
  }
  return out;
}

struct Line {
  std::vector<std::pair<size_t, float>> glyphs;  // index into the split, x
  float width = 0;
};

std::vector<Line> Wrap(const std::vector<Glyph>& g, float maxWidth, bool wrap) {
  std::vector<Line> lines(1);
  size_t i = 0;
  while (i < g.size()) {
    if (g[i].kind == '\n') {
      lines.emplace_back();
      ++i;
      continue;
    }
    size_t end = i;  // a word, or a single space
    float w = 0;
    do {
      w += g[end].width;
      ++end;
    } while (g[i].kind == 'w' && end < g.size() && g[end].kind == 'w');
    Line* line = &lines.back();
    // The `line->width > 0` test keeps a word wider than the rectangle from leaving an empty line
    // before it. At maxWidth 50 and 7.7 a glyph, "hello " fills 46.2 and "world" would reach 84.7,
    // so it moves down.
    if (wrap && g[i].kind == 'w' && line->width > 0 && line->width + w > maxWidth) {
      lines.emplace_back();
      line = &lines.back();
    }
    for (size_t k = i; k < end; ++k) {
      line->glyphs.emplace_back(k, line->width);
      line->width += g[k].width;
    }
    i = end;
  }
  return lines;
}

}  // namespace

std::vector<TextGlyph> MonospaceTextLayout::Glyphs(const Text& t) const {
  auto* rt = dynamic_cast<const RectTransform*>(&t.GetTransform());
  Vec2 min = rt ? rt->LocalMin() : Vec2{}, max = rt ? rt->LocalMax() : Vec2{};
  std::vector<Glyph> split = Split(t);
  float width = max.x - min.x;
  std::vector<Line> lines = Wrap(split, width, t.horizontalOverflow == TextOverflow::Wrap && width > 0);
  // Relies on TextAnchor listing three rows of three: MiddleRight is 5, so 5 % 3 = 2 means right
  // and 5 / 3 = 1 means middle.
  const int a = static_cast<int>(t.alignment);
  const float hAlign = float(a % 3) * 0.5f;  // left, centre, right
  const int row = a / 3;                     // upper, middle, lower
  const float lineH = float(t.fontSize) * kLineHeight * t.lineSpacing;
  const float blockH = lineH * float(lines.size());
  // y points up, so `top` is the block's upper edge. In a rectangle from 0 to 100, two centred
  // lines of 16.8 start at 66.8 and end at 33.2.
  float top = row == 0 ? max.y : row == 1 ? (min.y + max.y + blockH) * 0.5f : min.y + blockH;
  std::vector<TextGlyph> out;
  for (size_t l = 0; l < lines.size(); ++l) {
    float x0 = min.x + (width - lines[l].width) * hAlign;
    float y1 = top - lineH * float(l), y0 = y1 - lineH;
    for (auto [k, x] : lines[l].glyphs) out.push_back({split[k].run, {x0 + x, y0}, {x0 + x + split[k].width, y1}});
  }
  return out;
}

// Lower edges count and upper edges don't, so neighbouring glyphs don't both claim a shared edge.
int MonospaceTextLayout::RunAt(const Text& t, Vec2 p) const {
  for (const TextGlyph& g : Glyphs(t))
    if (p.x >= g.min.x && p.x < g.max.x && p.y >= g.min.y && p.y < g.max.y) return g.run;
  return -1;
}

}  // namespace engine
