#include "platform/loader/json_file.h"

#include <algorithm>

namespace engine {

namespace {
struct TooDeep {
  size_t depth;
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
  size_t p = what.find("]");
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
  using J = nlohmann::ordered_json;
  J::parser_callback_t limit = [](int depth, J::parse_event_t, J&) {
    if (depth > kMaxDepth) throw TooDeep{size_t(depth)};
    return true;
  };
  try {
    root_ = J::parse(text, limit, true, false);
    return true;
  } catch (const J::parse_error& e) {
    int line, col;
    LineColumn(text, e.byte, line, col);
    errors.push_back({"", "syntax error: " + Explain(e.what()), line, col, name});
  } catch (const TooDeep&) {
    errors.push_back({"", "nesting deeper than " + std::to_string(kMaxDepth) + " levels", 0, 0, name});
  } catch (const std::exception& e) {
    errors.push_back({"", std::string("cannot read: ") + e.what(), 0, 0, name});
  }
  root_ = nullptr;
  return false;
}

}  // namespace engine
