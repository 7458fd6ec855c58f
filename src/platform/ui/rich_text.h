// Rich-text markup of labels, split into runs of like-styled text:
//   <color=#rrggbb> <color=#rrggbbaa> <color=name> ... </color>
//   <link=name> ... </link>   (also <link="name">)
//   <b> </b>  <i> </i>  <size=N> </size>
// Spans nest; a closing tag ends the innermost open span of its kind. A tag
// that is not understood (unknown name, bad value, nothing open to close,
// no closing '>') stays in the text as written.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct TextRun {
  std::string text;
  bool hasColor = false;  // else the label's own colour
  Color color;
  std::string link;  // empty: not part of a link
  bool bold = false;
  bool italic = false;
  float size = 0;  // 0: the label's font size
  bool SameStyle(const TextRun& o) const {
    return hasColor == o.hasColor && (!hasColor || color == o.color) && link == o.link && bold == o.bold &&
           italic == o.italic && size == o.size;
  }
};

std::vector<TextRun> ParseRichText(std::string_view source);
// The colours of <color=name>: the usual web names (red, green = #008000,
// lime, blue, yellow, cyan, magenta, orange, purple, white, black, grey...).
bool NamedColor(std::string_view name, Color& out);
// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine
