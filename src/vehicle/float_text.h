// The shortest decimal text that reads back as the same float ("12.5",
// "100"), as the speed labels show slider values.
#pragma once
#include <charconv>
#include <string>

namespace vehicle {

inline std::string FloatText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace vehicle
