// Reading a JSON data file with errors that name the file and line:column.
// Nesting deeper than kMaxDepth is refused rather than risked; only regular
// files up to `maxBytes` are read (see data_file.h).
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/loader/data_file.h"
#include "platform/reflect/type_info.h"

namespace engine {

class JsonFile {
 public:
  static constexpr int kMaxDepth = 128;
  bool Load(const std::string& path, std::vector<Diagnostic>& errors, size_t maxBytes = kMaxSceneBytes);
  bool Parse(const std::string& text, const std::string& name, std::vector<Diagnostic>& errors);
  const nlohmann::ordered_json& Root() const { return root_; }
  const std::string& Name() const { return name_; }

 private:
  nlohmann::ordered_json root_;
  std::string name_;
};

}  // namespace engine
