/*
 * Reads numbers and JSON values from script words and compares JSON with a tolerance, going into
 * arrays element by element.
 */
#include "platform/scenario/values.h"

#include <cmath>
#include <cstdlib>

namespace engine {

using Json = nlohmann::ordered_json;

// The whole word must be a finite number: "12px", "" and "1e999" fail. out is written even on
// failure.
bool ParseFloat(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

bool ParseInt(const std::string& s, int& out) {
  double d;
  // "3.0" and "2e3" pass, "2.5" doesn't. The range is checked before the cast, which is undefined
  // for values an int can't hold.
  if (!ParseFloat(s, d) || std::floor(d) != d || std::fabs(d) > 2147483647.0) return false;
  out = int(d);
  return true;
}

bool JsonNear(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) {
    double x = a.get<double>(), y = b.get<double>();
    // The margin grows with b: 0.1 around 1000, but never under 0.0001.
    return std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y));
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!JsonNear(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

bool JsonWithin(const Json& a, const Json& b, double tolerance) {
  if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) <= tolerance;
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!JsonWithin(a[i], b[i], tolerance)) return false;
    return true;
  }
  return a == b;
}

// ParseScript has already removed plain quotes, so "5" still becomes a number; a string 5 needs
// escaped quotes inside.
Json ValueJson(const std::string& text) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return Json(text);  // a bare word is a string
  return j;
}

}  // namespace engine
