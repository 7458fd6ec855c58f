/*
 * Reads JSON through one interface from two forms: a value of the JSON library, or a node of the
 * flat JsonTree. JsonView picks the form by `tree_`: when it is null, `p_` is a library value,
 * otherwise a node of that tree. FromJson flattens a library value by way of Copy, and ToJson
 * rebuilds one. In the flat form children are found by arithmetic from the parent's `at`, without
 * a walk. Views own nothing, so the document must outlive them and must not be refilled while they
 * are in use.
 */
#include "platform/reflect/json_view.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

using Kind = JsonTree::Kind;

// Leaves not even a root node, so FromJson has to add node 0 again before it fills the tree.
void JsonTree::Clear() {
  nodes_.clear();
  chars_.clear();
}

// Rebuilds the subtree under node `i`, copying its text and recursing once per level of nesting.
Json JsonTree::ToJson(uint32_t i) const {
  const Node& n = nodes_[i];
  switch (n.kind) {
    case Kind::Null: return nullptr;
    case Kind::Bool: return n.boolean;
    case Kind::Integer: return n.integer;
    case Kind::Unsigned: return n.unsigned_;
    case Kind::Float: return n.number;
    case Kind::String: return std::string(Text(n));
    case Kind::Array: {
      Json a = Json::array();
      for (uint32_t k = 0; k < n.size; ++k) a.push_back(ToJson(uint32_t(n.at) + k));
      return a;
    }
    case Kind::Object: {
      Json o = Json::object();
      for (uint32_t k = 0; k < n.size; ++k) {
        // A member takes two nodes, key then value. With `at` 1, member 1 has its key in node 3
        // and its value in node 4.
        uint32_t key = uint32_t(n.at) + 2 * k;
        o[std::string(Text(nodes_[key]))] = ToJson(key + 1);
      }
      return o;
    }
  }
  return nullptr;
}

namespace {
JsonTree::Node Text(JsonTree& t, const std::string& s) {
  JsonTree::Node n;
  n.kind = Kind::String;
  n.size = uint32_t(s.size());
  // The offset has to be taken before the append; afterwards it would point past this string.
  n.at = t.Chars().size();
  t.Chars() += s;
  return n;
}

// Writes `j` into node `slot`, its children after the nodes there are.
void Copy(const Json& j, JsonTree& t, uint32_t slot) {
  // Built as a local and stored at the end, because the resize for children can move the node
  // array and would leave a reference to the slot dangling.
  JsonTree::Node n;
  switch (j.type()) {
    case Json::value_t::boolean:
      n.kind = Kind::Bool;
      n.boolean = j.get<bool>();
      break;
    case Json::value_t::number_integer:
      n.kind = Kind::Integer;
      n.integer = j.get<int64_t>();
      break;
    case Json::value_t::number_unsigned:
      // The library may hold non-negative integers as unsigned. Those that fit become Integer, so
      // that Unsigned keeps its meaning of "above the largest int64".
      if (uint64_t u = j.get<uint64_t>(); u > uint64_t(INT64_MAX)) {
        n.kind = Kind::Unsigned;
        n.unsigned_ = u;
      } else {
        n.kind = Kind::Integer;
        n.integer = int64_t(u);
      }
      break;
    case Json::value_t::number_float:
      n.kind = Kind::Float;
      n.number = j.get<double>();
      break;
    case Json::value_t::string: n = Text(t, j.get_ref<const std::string&>()); break;
    case Json::value_t::array:
    case Json::value_t::object: {
      const bool object = j.is_object();
      n.kind = object ? Kind::Object : Kind::Array;
      n.size = uint32_t(j.size());
      n.at = t.Nodes().size();
      // Room for all direct children is made before any is copied, which keeps them side by side;
      // deeper nodes land behind them. For {"a": [1, 2], "b": 3} the root is node 0, nodes 1 to 4
      // hold "a", the array, "b" and 3, and the array's elements follow in 5 and 6.
      t.Nodes().resize(t.Nodes().size() + (object ? 2 : 1) * j.size());
      uint32_t k = uint32_t(n.at);
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (object) t.Nodes()[k++] = Text(t, it.key());
        Copy(*it, t, k++);
      }
      break;
    }
    default: break;  // null (and binary, which JSON text never holds)
  }
  t.Nodes()[slot] = n;
}
}  // namespace

void JsonTree::FromJson(const Json& j) {
  Clear();
  nodes_.resize(1);
  Copy(j, *this, 0);
}

bool JsonView::IsNull() const { return tree_ ? N().kind == Kind::Null : J().is_null(); }
bool JsonView::IsBool() const { return tree_ ? N().kind == Kind::Bool : J().is_boolean(); }
bool JsonView::IsNumber() const {
  if (!tree_) return J().is_number();
  Kind k = N().kind;
  return k == Kind::Integer || k == Kind::Unsigned || k == Kind::Float;
}
// A float counts if it is finite, has no fraction and is below 9.0e15 in size. That stays under
// 2^53, where a double still holds every whole number exactly and the cast in AsInteger is well
// within range. So 3.0 passes, while 2.5 and 1e300 do not.
bool JsonView::IsInteger() const {
  double d;
  if (tree_) {
    if (N().kind == Kind::Integer || N().kind == Kind::Unsigned) return true;
    if (N().kind != Kind::Float) return false;
    d = N().number;
  } else {
    if (J().is_number_integer()) return true;
    if (!J().is_number_float()) return false;
    d = J().get<double>();
  }
  return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15;
}
bool JsonView::IsString() const { return tree_ ? N().kind == Kind::String : J().is_string(); }
bool JsonView::IsArray() const { return tree_ ? N().kind == Kind::Array : J().is_array(); }
bool JsonView::IsObject() const { return tree_ ? N().kind == Kind::Object : J().is_object(); }
// A wrong kind throws in both forms, but the flat one throws std::domain_error and the library its
// own exception type; testing the kind first avoids depending on either.
bool JsonView::AsBool() const {
  if (!tree_) return J().get<bool>();
  if (N().kind != Kind::Bool) throw std::domain_error("not a boolean");
  return N().boolean;
}
double JsonView::AsNumber() const {
  if (!tree_) return J().get<double>();
  switch (N().kind) {
    case Kind::Integer: return double(N().integer);
    case Kind::Unsigned: return double(N().unsigned_);
    case Kind::Float: return N().number;
    default: throw std::domain_error("not a number");
  }
}
// Drops the fraction of a float, so 2.9 gives 2. Callers that must refuse fractions ask IsInteger
// first, as the integer field reader does.
long long JsonView::AsInteger() const {
  if (!tree_) {
    if (J().is_number_integer()) return J().get<long long>();
    return static_cast<long long>(J().get<double>());
  }
  switch (N().kind) {
    case Kind::Integer: return N().integer;
    case Kind::Unsigned: return static_cast<long long>(N().unsigned_);
    case Kind::Float: return static_cast<long long>(N().number);
    default: throw std::domain_error("not a number");
  }
}
std::string JsonView::AsString() const { return std::string(AsStringView()); }
// Points into the document's own characters without a copy; AsString is the one to use for text
// that must outlive it.
std::string_view JsonView::AsStringView() const {
  if (!tree_) return J().get_ref<const std::string&>();
  if (N().kind != Kind::String) throw std::domain_error("not a string");
  return tree_->Text(N());
}
// Counts members, not nodes: an object with two members occupies four child nodes and still gives
// 2.
size_t JsonView::Size() const {
  if (!tree_) return J().size();
  Kind k = N().kind;
  if (k == Kind::Array || k == Kind::Object) return N().size;
  return k == Kind::Null ? 0 : 1;  // as the JSON library counts
}
JsonView JsonView::At(size_t i) const {
  if (!tree_) return JsonView(J()[i]);
  // Plain arithmetic with no check of kind or range, so the caller has to keep `i` below Size().
  return JsonView(*tree_, uint32_t(N().at + i));
}
std::string_view JsonView::KeyAt(size_t i) const {
  // The ordered object type stores its members in a vector of pairs, so the i-th one is reached
  // directly and in file order.
  if (!tree_) return (J().get_ref<const Json::object_t&>().begin() + std::ptrdiff_t(i))->first;
  return tree_->Text(tree_->At(uint32_t(N().at + 2 * i)));
}
JsonView JsonView::ValueAt(size_t i) const {
  if (!tree_) return JsonView((J().get_ref<const Json::object_t&>().begin() + std::ptrdiff_t(i))->second);
  return JsonView(*tree_, uint32_t(N().at + 2 * i + 1));
}
// Compares keys one after another, so the cost grows with the number of members. Anything but an
// object simply has no keys and gives false.
bool JsonView::Find(std::string_view key, JsonView& out) const {
  if (!tree_) {
    if (!J().is_object()) return false;
    auto it = J().find(std::string(key));
    if (it == J().end()) return false;
    out = JsonView(*it);
    return true;
  }
  const JsonTree::Node& n = N();
  if (n.kind != Kind::Object) return false;
  for (uint32_t k = 0; k < n.size; ++k) {
    uint32_t at = uint32_t(n.at) + 2 * k;
    if (tree_->Text(tree_->At(at)) == key) {
      out = JsonView(*tree_, at + 1);
      return true;
    }
  }
  return false;
}
bool JsonView::Has(std::string_view key) const {
  // Find needs a view to write to and JsonView has no default constructor, so a copy of this one
  // serves.
  JsonView unused = *this;
  return Find(key, unused);
}
// A missing key throws, std::out_of_range in the flat form and the library's own exception
// otherwise. Find is the way to read an optional key.
JsonView JsonView::Get(std::string_view key) const {
  if (!tree_) return JsonView(J().at(std::string(key)));
  JsonView out = *this;
  if (!Find(key, out)) throw std::out_of_range("no key '" + std::string(key) + "'");
  return out;
}
// The strings are copies and may outlive the document. A value that is not an object gives an
// empty list.
std::vector<std::string> JsonView::Keys() const {
  std::vector<std::string> keys;
  if (!IsObject()) return keys;
  keys.reserve(Size());
  for (size_t i = 0; i < Size(); ++i) keys.emplace_back(KeyAt(i));
  return keys;
}
// A flat node is first rebuilt as a library value, so both forms print alike, at the cost of
// copying the subtree. Invalid UTF-8 is replaced and does not throw.
std::string JsonView::Dump() const {
  const Json j = tree_ ? tree_->ToJson(Index()) : Json();
  return (tree_ ? j : J()).dump(-1, ' ', false, Json::error_handler_t::replace);
}
// The words carry their article to fit messages such as "expected a boolean, got a string".
const char* JsonView::KindName() const {
  if (IsNull()) return "null";
  if (IsBool()) return "a boolean";
  if (IsString()) return "a string";
  if (IsArray()) return "an array";
  if (IsObject()) return "an object";
  return "a number";
}

}  // namespace engine
