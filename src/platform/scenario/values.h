// Reading values written in scenario scripts.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

bool ParseFloat(const std::string& s, double& out);  // a finite number, nothing else
bool ParseInt(const std::string& s, int& out);       // a whole number in range
// Structural equality with a small tolerance for numbers.
bool JsonNear(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b);
// Numbers (and arrays of them, element by element) no more than
// `tolerance` apart; anything else must be equal.
bool JsonWithin(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b, double tolerance);
// JSON, or a bare word read as a string.
nlohmann::ordered_json ValueJson(const std::string& text);

}  // namespace engine
