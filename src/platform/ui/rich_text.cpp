/*
 * Splits marked-up label text into runs of one style each, and reads the colours its tags name.
 * The parser walks the source once, handing each bracketed piece to a tag routine that updates the
 * open styles or refuses it. Text is emitted only when a tag is accepted or the source ends, so
 * refused tags simply stay part of the surrounding text.
 */
#include "platform/ui/rich_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast matters: tolower is undefined for negative values, which a plain char can hold for
  // non-ASCII bytes.
  c = char(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // The size test keeps a lone quote from counting as both opening and closing. Spaces inside the
  // quotes are kept.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return s;
}

// The spans open at one point of the text. Colours, links and sizes are stacks, so closing one
// brings back the value outside it; bold and italic have no value, so a depth count is enough.
struct Style {
  std::vector<Color> colors;
  std::vector<std::string> links;
  int bold = 0, italic = 0;
  std::vector<float> sizes;
  TextRun Run() const {
    TextRun r;
    r.hasColor = !colors.empty();
    if (r.hasColor) r.color = colors.back();
    if (!links.empty()) r.link = links.back();
    r.bold = bold > 0;
    r.italic = italic > 0;
    r.size = sizes.empty() ? 0 : sizes.back();
    return r;
  }
};

// Applies the tag `body` (the text between '<' and '>'); false when the
// tag is not understood and must stay literal.
bool ApplyTag(std::string_view body, Style& st) {
  if (!body.empty() && body.front() == '/') {
    std::string name = Lower(Trim(body.substr(1)));
    // With nothing open, pop and dec return false and change nothing, which leaves a stray closing
    // tag in the text.
    auto pop = [](auto& v) {
      if (v.empty()) return false;
      v.pop_back();
      return true;
    };
    auto dec = [](int& n) { return n > 0 ? (--n, true) : false; };
    if (name == "color") return pop(st.colors);
    if (name == "link") return pop(st.links);
    if (name == "size") return pop(st.sizes);
    if (name == "b") return dec(st.bold);
    if (name == "i") return dec(st.italic);
    return false;
  }
  size_t eq = body.find('=');
  // Without '=' eq is npos, and substr then takes the whole body as the name.
  std::string name = Lower(Trim(body.substr(0, eq)));
  if (eq == std::string_view::npos) {
    if (name == "b") return ++st.bold, true;
    if (name == "i") return ++st.italic, true;
    return false;
  }
  std::string_view value = Unquote(body.substr(eq + 1));
  if (name == "color") {
    Color c;
    if (!ParseHexColor(value, c) && !NamedColor(Lower(value), c)) return false;
    st.colors.push_back(c);
    return true;
  }
  if (name == "link") {
    if (value.empty()) return false;
    st.links.emplace_back(value);
    return true;
  }
  if (name == "size") {
    // A number, then nothing or "px". strtof reads a copy: the value is a
    // view into the markup, with no end of its own.
    const std::string number(value);
    // Rejects signs, leading spaces, "inf" and "nan", which strtof would otherwise accept.
    if (number.empty() || !(std::isdigit(static_cast<unsigned char>(number[0])) || number[0] == '.')) return false;
    char* end = nullptr;
    const float f = std::strtof(number.c_str(), &end);
    const std::string_view rest(end);
    // "24px" gives 24 with "px" left over and passes; "24 px" leaves " px" and fails. A number too
    // large for a float becomes infinite and is refused too.
    if (end == number.c_str() || !std::isfinite(f) || f <= 0 || (!rest.empty() && rest != "px")) return false;
    st.sizes.push_back(f);
    return true;
  }
  return false;
}

void Append(std::vector<TextRun>& runs, const Style& st, std::string_view text) {
  if (text.empty()) return;
  TextRun r = st.Run();
  // Joins text whose style did not really change: "a<b></b>c" ends as the single run "ac".
  if (!runs.empty() && runs.back().SameStyle(r)) {
    runs.back().text += text;
    return;
  }
  r.text = std::string(text);
  runs.push_back(std::move(r));
}

}  // namespace

bool ParseHexColor(std::string_view s, Color& out) {
  if (s.empty() || s.front() != '#') return false;
  s.remove_prefix(1);
  int d[8];
  // Stops at eight digits to stay inside d; longer input is refused by the switch below. On
  // failure out is left untouched.
  for (size_t i = 0; i < s.size() && i < 8; ++i)
    if ((d[i] = Hex(s[i])) < 0) return false;
  auto byte = [&](int hi, int lo) { return float(hi * 16 + lo) / 255.0f; };
  switch (s.size()) {
    case 3:
    case 4:
      // A short digit is doubled, so "#f80" reads as ff, 88, 00, or 255, 136 and 0 before scaling.
      // Without an alpha digit the colour is opaque.
      out = {byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]), s.size() == 4 ? byte(d[3], d[3]) : 1.0f};
      return true;
    case 6:
    case 8:
      out = {byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), s.size() == 8 ? byte(d[6], d[7]) : 1.0f};
      return true;
    default: return false;
  }
}

bool NamedColor(std::string_view name, Color& out) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
      {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"},   {"green", "#008000"},
      {"grey", "#808080"},    {"gray", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
      {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
      {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
      {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
  };
  for (const auto& [n, hex] : kNames)
    if (name == n) return ParseHexColor(hex, out);
  return false;
}

std::vector<TextRun> ParseRichText(std::string_view src) {
  std::vector<TextRun> runs;
  Style st;
  size_t literalStart = 0, i = 0;
  while (i < src.size()) {
    if (src[i] != '<') {
      ++i;
      continue;
    }
    size_t close = src.find('>', i + 1);
    size_t nextOpen = src.find('<', i + 1);
    // Another '<' before the next '>' means this one opens no tag: in "a < b <i>c" the first is
    // passed over and the second is tried.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      ++i;  // a lone '<' is text
      continue;
    }
    // ApplyTag changes st in place, but the text ahead of the tag still belongs to the style
    // before it, hence the copy.
    Style before = st;
    if (!ApplyTag(src.substr(i + 1, close - i - 1), st)) {
      // literalStart stays put, so the refused tag goes out with the text around it.
      i = close + 1;
      continue;
    }
    Append(runs, before, src.substr(literalStart, i - literalStart));
    // For "a<b>c" the tag at 1 closes at 3: "a" is appended plain, and both indexes move to 4,
    // where "c" begins.
    i = literalStart = close + 1;
  }
  // Spans still open here simply run to the end of the text.
  Append(runs, st, src.substr(literalStart));
  return runs;
}

}  // namespace engine
