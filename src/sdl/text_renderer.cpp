/*
 * Places styled text as glyph boxes in a label's local units and draws those glyphs from cached
 * textures. The constructor loads the bytes of one font family; FontFor opens them at each pixel
 * size and style asked for, and both Layout and GlyphFor go through it, so measuring and drawing
 * use the same font. Layout needs no renderer, while the glyph textures belong to one renderer at
 * a time and are rebuilt when another is passed. Open fonts read straight from the loaded bytes,
 * which therefore have to outlive them.
 */
#include "sdl/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/loader/data_file.h"
#include "sdl/painter.h"

namespace sdlfront {

using engine::Vec2;

namespace {

// Where fonts are looked for, in order.
std::vector<std::string> DefaultFontDirs() {
  std::vector<std::string> dirs;
  if (const char* d = std::getenv("DOCTOR_FONT_DIR"); d && *d) dirs.push_back(d);
  dirs.insert(dirs.end(),
              {"/usr/share/fonts/truetype/andika", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
               "/usr/share/fonts/TTF", "/usr/local/share/fonts", "/System/Library/Fonts"});
  return dirs;
}

// SDL_ttf reading a font from memory that outlives the font.
TTF_Font* OpenFromMemory(const std::string& bytes, int px) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  return rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;  // 1: the font closes the view
}

constexpr int kMinPixels = 4, kMaxPixels = 256;

}  // namespace

// The lead byte's high bits give the number of continuation bytes, and each of those adds six
// bits. For C3 A9, one byte follows: 3 shifted left by six, joined with 0x29, gives 0xE9.
std::vector<uint32_t> DecodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1Fu) : extra == 2 ? (c & 0x0Fu) : (c & 0x07u);
    // A sequence cut off by the end of the string counts as broken, which also keeps the reads
    // below in range.
    bool ok = extra >= 0 && i + size_t(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
      ok = (cc >> 6) == 2;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    if (!ok) {  // a broken sequence shows as one replacement character
      out.push_back(0xFFFD);
      // Only one byte is skipped, so a valid character right after a stray lead byte is still
      // decoded.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += size_t(extra) + 1;
  }
  return out;
}

TextRenderer::TextRenderer() : TextRenderer(DefaultFontDirs()) {}

TextRenderer::TextRenderer(const std::vector<std::string>& fontDirs) {
  // SDL_ttf counts its users: each renderer starts and ends its own use, so
  // one going away never shuts TTF down under another.
  if (TTF_Init() != 0) return;
  ttfOwned_ = true;
  // Andika: made for children learning to read (clear, distinct letter
  // shapes); DejaVu Sans where it is missing or cannot be read.
  const std::pair<const char*, const char*> families[] = {{"Andika-Regular.ttf", "Andika-Bold.ttf"},
                                                          {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}};
  for (const auto& [regular, bold] : families) {
    // The regular face decides the family; a bold file without its regular one is passed over.
    if (!FindFont(fontDirs, regular, regular_)) continue;
    FindFont(fontDirs, bold, bold_);  // without it bold is drawn from the regular face
    break;
  }
}

// Tries each directory in turn and writes `out` only on success. A missing file is skipped
// silently, while one that exists but fails to load is recorded in problems_ before the search
// goes on.
bool TextRenderer::FindFont(const std::vector<std::string>& dirs, const char* file, FontFile& out) {
  for (const auto& d : dirs) {
    std::string path = d + "/" + file;
    auto bytes = std::make_shared<std::string>();
    engine::DataFileResult read = engine::ReadDataFile(path, engine::kMaxFontBytes, *bytes);
    if (read.status == engine::DataFileStatus::Missing) continue;
    std::string why = read.why;
    if (read.ok()) {
      // Opening at 16 pixels only proves the bytes are a font; FontFor opens the sizes really
      // used.
      if (TTF_Font* probe = OpenFromMemory(*bytes, 16)) {
        TTF_CloseFont(probe);
        out = {path, std::move(bytes)};
        return true;
      }
      why = std::string("not a font that can be read (") + TTF_GetError() + ")";
    }
    problems_.push_back("font " + path + ": " + why + "; using the next font found instead");
    std::fprintf(stderr, "doctor: %s\n", problems_.back().c_str());
  }
  return false;
}

TextRenderer::~TextRenderer() {
  ReleaseTextures();
  // Fonts have to be closed before TTF_Quit, while the library is still running.
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
  if (ttfOwned_) TTF_Quit();
}

void TextRenderer::ReleaseTextures() {
  for (auto& [k, g] : glyphs_)
    if (g.texture) SDL_DestroyTexture(g.texture);
  glyphs_.clear();
  // With no renderer on record, the next GlyphFor starts a fresh cache for whichever one it gets.
  texturesFor_ = nullptr;
}

TTF_Font* TextRenderer::FontFor(int px, int style) {
  if (!regular_.bytes) return nullptr;
  px = std::clamp(px, kMinPixels, kMaxPixels);
  auto key = std::make_pair(px, style);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  bool boldFile = (style & TTF_STYLE_BOLD) && bold_.bytes;
  TTF_Font* f = OpenFromMemory(*(boldFile ? bold_ : regular_).bytes, px);
  // The bold bit is removed when the bold file is in use, or SDL_ttf would thicken an already bold
  // face again.
  if (f) TTF_SetFontStyle(f, boldFile ? (style & ~TTF_STYLE_BOLD) : style);
  // A failed open is stored as null too, so it is not tried again for every glyph.
  fonts_[key] = f;
  return f;
}

const TextRenderer::Glyph* TextRenderer::GlyphFor(SDL_Renderer* r, int px, int style, uint32_t cp) {
  if (texturesFor_ != r) {
    ReleaseTextures();
    texturesFor_ = r;
  }
  auto key = std::make_tuple(std::clamp(px, kMinPixels, kMaxPixels), style, cp);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  Glyph g;
  if (TTF_Font* f = FontFor(px, style)) {
    // Drawn in white so that the tint given at blit time can turn it into any colour.
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255})) {
      g.texture = SDL_CreateTextureFromSurface(r, s);
      g.w = s->w;
      g.h = s->h;
      if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(s);
    }
  }
  // A glyph that could not be made is cached without a texture, and BlitGlyph skips it. The
  // pointer is good until ReleaseTextures clears the map.
  return &(glyphs_[key] = g);
}

void TextRenderer::BlitGlyph(SDL_Renderer* r, Painter& p, const PlacedGlyph& pg, Vec2 topLeft, float k,
                             engine::Color c) {
  if (pg.codepoint == ' ' || pg.codepoint == '\t') return;
  const Glyph* g = GlyphFor(r, pg.pixelSize, pg.style, pg.codepoint);
  if (!g || !g->texture) return;
  SDL_FRect dst{topLeft.x, topLeft.y, float(g->w) * k, float(g->h) * k};
  p.Blit(g->texture, dst, c);
}

// Works in three steps: measure every character, cut the items into lines, then place the lines
// from the top down, with y pointing up.
std::vector<PlacedGlyph> TextRenderer::Layout(const LabelLayoutInput& in, float pixelsPerUnit) {
  struct Item {
    int run;
    uint32_t cp;
    int px, style;
    // `ascentLine` holds the font's line skip, which sets the distance between lines; `height`
    // sizes the glyph's box.
    float advance, height, ascentLine;  // local units
    float fromPx;
  };
  const float ppu = pixelsPerUnit > 1e-4f ? pixelsPerUnit : 1;
  std::vector<Item> items;
  for (size_t ri = 0; ri < in.runs.size(); ++ri) {
    const StyledRun& run = in.runs[ri];
    float size = run.size > 0 ? run.size : in.fontSize;
    // Size 15 at 1.5 pixels per unit is 22.5, rounded to 23 pixels. fromPx is then 15/23, so an
    // advance of 23 pixels measures 15 units again.
    int px = std::clamp(int(std::lround(size * ppu)), kMinPixels, kMaxPixels);
    int style = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
    TTF_Font* f = FontFor(px, style);
    const float fromPx = size / float(px);  // keeps local sizes independent of rounding
    float height = f ? float(TTF_FontHeight(f)) * fromPx : size * 1.17f;
    float skip = f ? float(TTF_FontLineSkip(f)) * fromPx : size * 1.17f;
    for (uint32_t cp : DecodeUtf8(run.text)) {
      int adv = 0;
      if (cp == '\n') adv = 0;
      else if (f && TTF_GlyphMetrics32(f, cp, nullptr, nullptr, nullptr, nullptr, &adv) != 0) adv = int(size * 0.5f);
      else if (!f) adv = int(float(px) * 0.55f);
      items.push_back({int(ri), cp, px, style, float(adv) * fromPx, height, skip, fromPx});
    }
  }
  // Lines of item indices, broken at spaces when wrapping.
  struct Line {
    size_t begin, end;
    float width, height;
  };
  std::vector<Line> lines;
  // The small margin keeps rounding from wrapping text that fits exactly.
  const float maxW = in.size.x + 1e-3f;
  size_t start = 0;
  // Equality is allowed so that empty text, or text ending in a newline, still gets its last,
  // empty line.
  while (start <= items.size()) {
    float w = 0;
    size_t i = start, lastSpace = SIZE_MAX;
    bool broke = false;
    for (; i < items.size(); ++i) {
      if (items[i].cp == '\n') {
        broke = true;
        break;
      }
      if (items[i].cp == ' ') lastSpace = i;
      // `i > start` leaves at least one character on each line, so a label narrower than a glyph
      // cannot loop forever.
      if (in.wrap && w + items[i].advance > maxW && i > start) {
        // Goes back to the last space if there is one past the line's start; otherwise the word
        // itself is split here.
        if (lastSpace != SIZE_MAX && lastSpace > start) i = lastSpace;
        broke = true;
        break;
      }
      w += items[i].advance;
    }
    size_t end = i;
    // Trailing spaces do not count for alignment.
    float width = 0, height = 0;
    size_t visibleEnd = end;
    while (visibleEnd > start && items[visibleEnd - 1].cp == ' ') --visibleEnd;
    for (size_t k = start; k < visibleEnd; ++k) width += items[k].advance;
    // Trailing spaces do count for height, so a line of spaces keeps its font's height.
    for (size_t k = start; k < end; ++k) height = std::max(height, items[k].ascentLine);
    if (height == 0) height = in.fontSize * 1.17f;
    lines.push_back({start, end, width, height * in.lineSpacing});
    if (!broke) break;
    start = end + 1;  // skip the newline or the breaking space
    if (start > items.size()) break;
    // A split word has no separator to skip, so its next character is taken back: "abcd" with room
    // for three gives "abc" and "d".
    if (end < items.size() && items[end].cp != ' ' && items[end].cp != '\n') start = end;
  }
  float total = 0;
  for (const Line& l : lines) total += l.height;
  // 0 aligns to the top, 1 to the middle, anything else to the bottom. In a box 100 high, 40 of
  // text starts at 100, 70 or 40.
  float top = in.alignY == 0 ? in.size.y : in.alignY == 1 ? (in.size.y + total) * 0.5f : total;
  std::vector<PlacedGlyph> out;
  out.reserve(items.size());
  for (const Line& l : lines) {
    // A line wider than the box gets a negative x when centred or right-aligned, so it sticks out
    // on both sides or on the left.
    float x = in.alignX == 0 ? 0 : in.alignX == 1 ? (in.size.x - l.width) * 0.5f : in.size.x - l.width;
    for (size_t k = l.begin; k < l.end; ++k) {
      const Item& it = items[k];
      if (it.cp == '\n') continue;
      // A glyph's box is the font's full height below the line's top.
      out.push_back({it.run, it.cp, {x, top - it.height}, {x + it.advance, top}, it.px, it.style, it.fromPx});
      x += it.advance;
    }
    top -= l.height;
  }
  return out;
}

}  // namespace sdlfront
