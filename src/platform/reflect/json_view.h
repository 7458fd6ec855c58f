// A thin read-only view of a parsed JSON value, so that reflection templates
// in headers need not pull in a JSON library. A view looks either into a
// value of the JSON library's tree (settings, scenario values) or into a
// JsonTree, the flat form that scene and asset files are read into
// (loader/json_tree_file.h); both read alike.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// File order of keys matters to error messages and to field order.
using Json = nlohmann::ordered_json;

// A parsed document in one array of nodes. The elements of an array sit
// side by side, as do the members of an object (each a key node, then its
// value), so reading any element is a lookup, not a walk. Keys are as the
// JSON library keeps them: in file order, a key given twice once, at its
// first place, with its last value.
class JsonTree {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };
  struct Node {
    Kind kind = Kind::Null;
    bool boolean = false;
    uint32_t size = 0;  // String: bytes; Array: elements; Object: members
    union {
      int64_t integer;     // Integer
      uint64_t unsigned_;  // Unsigned: only above the largest Integer
      double number;       // Float
      uint64_t at;         // String: offset in the characters; Array, Object: first child node
    };
    Node() : integer(0) {}
  };

  const Node& At(uint32_t i) const { return nodes_[i]; }
  std::string_view Text(const Node& n) const { return std::string_view(chars_.data() + n.at, n.size); }
  size_t NodeCount() const { return nodes_.size(); }
  void Clear();

  // Filling, by the file reader: node 0 is the root.
  std::vector<Node>& Nodes() { return nodes_; }
  std::string& Chars() { return chars_; }
  // The same value as a tree of the JSON library (messages, tests).
  Json ToJson(uint32_t node) const;
  // Takes a value of the JSON library's tree (its keys are unique already).
  void FromJson(const Json& j);

 private:
  std::vector<Node> nodes_;
  std::string chars_;
};

class JsonView {
 public:
  explicit JsonView(const Json& j) : p_(&j) {}
  JsonView(const JsonTree& t, uint32_t node) : p_(&t.At(node)), tree_(&t) {}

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
  std::string_view AsStringView() const;  // lives as long as the document
  size_t Size() const;                    // arrays and objects
  JsonView At(size_t i) const;            // requires i < Size() of an array
  // The i-th member of an object, in file order.
  std::string_view KeyAt(size_t i) const;
  JsonView ValueAt(size_t i) const;
  bool Has(std::string_view key) const;
  JsonView Get(std::string_view key) const;  // requires Has(key)
  // Has and Get in one: false (and `out` untouched) when missing.
  bool Find(std::string_view key, JsonView& out) const;
  std::vector<std::string> Keys() const;  // object keys in file order
  std::string Dump() const;
  const char* KindName() const;  // "a number", "a string", ... for messages

 private:
  const Json& J() const { return *static_cast<const Json*>(p_); }
  const JsonTree::Node& N() const { return *static_cast<const JsonTree::Node*>(p_); }
  uint32_t Index() const { return uint32_t(static_cast<const JsonTree::Node*>(p_) - &tree_->At(0)); }
  const void* p_;
  const JsonTree* tree_ = nullptr;  // null: p_ is a Json
};

}  // namespace engine
