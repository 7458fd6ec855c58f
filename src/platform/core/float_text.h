// The shortest decimal text that reads back as the same float ("400",
// "402.5", "12.5"), for numbers a label shows. Written with printf's %g
// at growing precision, so it does not need the C++ library's float
// to_chars (older ones, as in the browser build, lack it).
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

inline std::string ShortestFloatText(float v) {
  char buf[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  std::string shortest = buf;
  if (shortest.find('e') == std::string::npos) return shortest;
  // %g chose an exponent ("8e+02"): the plain form wins when it is no
  // longer ("800"), as in the shortest-form rules of to_chars.
  for (int decimals = 0; decimals <= 45; ++decimals) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, double(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return std::string(buf).size() <= shortest.size() ? std::string(buf) : shortest;
}

}  // namespace engine
