// A thin read-only view of a parsed JSON value, so that reflection templates
// in headers need not pull in the whole JSON library.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// File order of keys matters to error messages and to field order.
using Json = nlohmann::ordered_json;

class JsonView {
 public:
  explicit JsonView(const Json& j) : j_(&j) {}
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;  // a number without a fraction
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;
  bool AsBool() const;
  double AsNumber() const;
  long long AsInteger() const;
  std::string AsString() const;
  size_t Size() const;  // arrays and objects
  JsonView At(size_t i) const;
  bool Has(const std::string& key) const;
  JsonView Get(const std::string& key) const;  // requires Has(key)
  std::vector<std::string> Keys() const;       // object keys in file order
  std::string Dump() const;
  const char* KindName() const;  // "a number", "a string", ... for messages
  const Json& Raw() const { return *j_; }

 private:
  const Json* j_;
};

}  // namespace engine
