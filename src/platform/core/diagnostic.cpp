/*
 * Builds the text from left to right, leaving out the position when the line is not positive and
 * the object path when it is empty.
 */
#include "platform/core/diagnostic.h"

namespace engine {

std::string FormatDiagnostic(const Diagnostic& d) {
  std::string s = d.file.empty() ? std::string("<data>") : d.file;
  if (d.line > 0) s += ":" + std::to_string(d.line) + ":" + std::to_string(d.column);
  s += ": ";
  if (!d.where.empty()) s += d.where + ": ";
  return s + d.message;
}

}  // namespace engine
