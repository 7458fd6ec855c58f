// Splitting scenario lines into words: blanks separate, "double quotes"
// group, and inside quotes \n, \t, \" and \\ are escapes.
#pragma once
#include <string>
#include <vector>

namespace engine {

struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
  std::string error;  // a malformed line (an unclosed quote)
};

std::vector<ScriptLine> ParseScript(const std::string& text);

}  // namespace engine
