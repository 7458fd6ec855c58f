#include "platform/loader/json_file.h"

#include <algorithm>

namespace engine {

namespace {
using J = nlohmann::ordered_json;

// Builds the document as the library's own parser does and stops at the
// nesting limit. The library's filtering parser would do the same through a
// callback, but it rescans each finished object's parent for dropped values,
// which makes a long list quadratic.
class SceneDom : public nlohmann::detail::json_sax_dom_parser<J> {
 public:
  explicit SceneDom(J& root) : json_sax_dom_parser(root, true) {}
  bool TooDeep() {
    tooDeep = true;
    return false;
  }
  bool tooDeep = false;
};

void LineColumn(const std::string& text, size_t byte, int& line, int& col) {
  line = 1;
  col = 1;
  size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
}

// Keeps the library's explanation, drops its "[json.exception...] parse
// error at line N, column M: " prefix (we print the position ourselves).
std::string Explain(const std::string& what) {
  size_t p = what.find(']');
  std::string s = p == std::string::npos ? what : what.substr(p + 1);
  size_t colon = s.find(": ");
  if (colon != std::string::npos && s.find("parse error") < colon) s = s.substr(colon + 2);
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  if (s.rfind("syntax error ", 0) == 0) s = s.substr(13);
  return s;
}
}  // namespace

bool JsonFile::Load(const std::string& path, std::vector<Diagnostic>& errors, size_t maxBytes) {
  name_ = path;
  std::string text;
  DataFileResult r = ReadDataFile(path, maxBytes, text);
  if (!r.ok()) {
    errors.push_back({"", "cannot open the file: " + r.why, 0, 0, path});
    return false;
  }
  return Parse(text, path, errors);
}

bool JsonFile::Parse(const std::string& text, const std::string& name, std::vector<Diagnostic>& errors) {
  name_ = name;
  try {
    J root;
    DepthLimitedSax<SceneDom> sax(root);
    if (J::sax_parse(text, &sax, nlohmann::detail::input_format_t::json, true, false)) {
      root_ = std::move(root);
      return true;
    }
    if (sax.tooDeep) errors.push_back({"", "nesting deeper than " + std::to_string(kMaxDepth) + " levels", 0, 0, name});
    else errors.push_back({"", "cannot read the document", 0, 0, name});
  } catch (const J::parse_error& e) {
    int line, col;
    LineColumn(text, e.byte, line, col);
    errors.push_back({"", "syntax error: " + Explain(e.what()), line, col, name});
  } catch (const std::exception& e) {
    errors.push_back({"", std::string("cannot read: ") + e.what(), 0, 0, name});
  }
  root_ = nullptr;
  return false;
}

}  // namespace engine
