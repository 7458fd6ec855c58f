// What an ad load asks for: test devices, keywords and network extras
// (such as "npa" -> "1" for non-personalised ads). The sandbox records
// every request with its ad unit.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

struct AdRequest {
  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;

  AdRequest& AddTestDevice(std::string id) {
    testDevices.push_back(std::move(id));
    return *this;
  }
  AdRequest& AddKeyword(std::string k) {
    keywords.push_back(std::move(k));
    return *this;
  }
  AdRequest& AddExtra(const std::string& key, std::string value) {
    extras[key] = std::move(value);
    return *this;
  }
  // The extra's value; empty when absent.
  std::string Extra(const std::string& key) const {
    auto it = extras.find(key);
    return it == extras.end() ? "" : it->second;
  }
};

}  // namespace engine
