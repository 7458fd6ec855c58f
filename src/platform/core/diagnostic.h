// A problem found while reading data (scene, asset or build-list files),
// with where it was found.
#pragma once
#include <string>

namespace engine {

struct Diagnostic {
  std::string where;  // object path and field, or empty
  std::string message;
  int line = 0, column = 0;  // 0 when not known
  std::string file;
};
// "FILE:LINE:COL: message" or "FILE: where: message".
std::string FormatDiagnostic(const Diagnostic& d);

}  // namespace engine
