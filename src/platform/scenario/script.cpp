/*
 * Cuts script text into numbered word lists, one character at a time; blank and comment lines are
 * dropped but still counted, so numbers match the file.
 */
#include "platform/scenario/script.h"

namespace engine {

std::vector<ScriptLine> ParseScript(const std::string& text) {
  std::vector<ScriptLine> out;
  size_t pos = 0;
  int number = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    ScriptLine sl;
    sl.number = number;
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      if (quoted) {
        if (c == '\\' && i + 1 < line.size()) {
          char n = line[++i];
          word += n == 'n' ? '\n' : n == 't' ? '\t' : n;
        } else if (c == '"') {
          quoted = false;
        } else {
          word += c;
        }
        continue;
      }
      // A # starts a comment only between words, so /Menu#Button.label stays one word.
      if (c == '#' && !inWord) break;
      if (c == '"') {
        // Setting inWord here lets "" yield an empty word, and a"b c" yield the single word ab c.
        quoted = inWord = true;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        if (inWord) sl.words.push_back(word);
        word.clear();
        inWord = false;
      } else {
        word += c;
        inWord = true;
      }
    }
    // Quotes can't span lines; the error keeps the line in the output even without words.
    if (quoted) sl.error = "unclosed quote";
    if (inWord) sl.words.push_back(word);
    if (!sl.words.empty() || !sl.error.empty()) out.push_back(std::move(sl));
    if (end == text.size()) break;
  }
  return out;
}

}  // namespace engine
