#include "platform/loader/json_tree_file.h"

#include <simdjson.h>

#include <unordered_map>

#include "platform/loader/json_file.h"

namespace engine {

namespace {

using Kind = JsonTree::Kind;
using Node = JsonTree::Node;
namespace dom = simdjson::dom;

// Fills the tree from the parser's document, depth first; each container's
// children take consecutive nodes (an object's as key, value pairs).
class TreeFiller {
 public:
  explicit TreeFiller(JsonTree& t) : nodes_(t.Nodes()), chars_(t.Chars()) {}

  // False when the document is nested deeper than the limit: the depth of
  // a value is the number of arrays and objects around it.
  bool Fill(uint32_t slot, dom::element e, int depth) {
    if (depth > JsonFile::kMaxDepth) return false;
    Node n;
    switch (e.type()) {
      case dom::element_type::ARRAY: {
        dom::array a = e.get_array().value_unsafe();
        n.kind = Kind::Array;
        n.size = Count(a);
        n.at = nodes_.size();
        nodes_.resize(nodes_.size() + n.size);
        uint32_t k = uint32_t(n.at);
        for (dom::element x : a)
          if (!Fill(k++, x, depth + 1)) return false;
        break;
      }
      case dom::element_type::OBJECT: {
        dom::object o = e.get_object().value_unsafe();
        n.kind = Kind::Object;
        n.size = Count(o);
        n.at = nodes_.size();
        nodes_.resize(nodes_.size() + 2 * size_t(n.size));
        uint32_t k = uint32_t(n.at);
        for (dom::key_value_pair m : o) {
          nodes_[k++] = Text(m.key);
          if (!Fill(k++, m.value, depth + 1)) return false;
        }
        n.size = Dedupe(uint32_t(n.at), n.size);
        break;
      }
      case dom::element_type::INT64:
        n.kind = Kind::Integer;
        n.integer = e.get_int64().value_unsafe();
        break;
      case dom::element_type::UINT64:
        n.kind = Kind::Unsigned;
        n.unsigned_ = e.get_uint64().value_unsafe();
        break;
      case dom::element_type::DOUBLE:
        n.kind = Kind::Float;
        n.number = e.get_double().value_unsafe();
        break;
      case dom::element_type::STRING: n = Text(e.get_string().value_unsafe()); break;
      case dom::element_type::BOOL:
        n.kind = Kind::Bool;
        n.boolean = e.get_bool().value_unsafe();
        break;
      case dom::element_type::NULL_VALUE: break;
    }
    nodes_[slot] = n;
    return true;
  }

 private:
  // The parser counts up to 0xFFFFFF children and saturates there.
  template <class Container>
  static uint32_t Count(const Container& c) {
    size_t n = c.size();
    if (n < 0xFFFFFF) return uint32_t(n);
    n = 0;
    for (auto it = c.begin(); it != c.end(); ++it) ++n;
    return uint32_t(n);
  }

  Node Text(std::string_view s) {
    Node n;
    n.kind = Kind::String;
    n.size = uint32_t(s.size());
    n.at = chars_.size();
    chars_.append(s);
    return n;
  }
  std::string_view KeyOf(uint32_t node) const {
    return std::string_view(chars_.data() + nodes_[node].at, nodes_[node].size);
  }

  // A key given twice keeps its first place and takes its last value, as
  // the data-file reader has it. Returns the number of distinct keys.
  uint32_t Dedupe(uint32_t first, uint32_t count) {
    if (count < 2) return count;
    constexpr uint32_t kScanUpTo = 16;
    uint32_t kept = 0;
    std::unordered_map<std::string_view, uint32_t> seen;
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t key = first + 2 * i;
      const std::string_view name = KeyOf(key);
      uint32_t same = kept;
      if (count <= kScanUpTo) {
        for (uint32_t j = 0; j < kept; ++j)
          if (KeyOf(first + 2 * j) == name) same = j;
      } else if (auto [it, added] = seen.emplace(name, kept); !added) {
        same = it->second;
      }
      if (same < kept) {
        nodes_[first + 2 * same + 1] = nodes_[key + 1];
        continue;
      }
      if (kept != i) {
        nodes_[first + 2 * kept] = nodes_[key];
        nodes_[first + 2 * kept + 1] = nodes_[key + 1];
      }
      ++kept;
    }
    return kept;
  }

  std::vector<Node>& nodes_;
  std::string& chars_;
};

}  // namespace

bool JsonTreeFile::Load(const std::string& path, std::vector<Diagnostic>& errors, size_t maxBytes) {
  name_ = path;
  std::string text;
  DataFileResult r = ReadDataFile(path, maxBytes, text, simdjson::SIMDJSON_PADDING);
  if (!r.ok()) {
    errors.push_back({"", "cannot open the file: " + r.why, 0, 0, path});
    return false;
  }
  return Parse(text, path, errors);
}

bool JsonTreeFile::Parse(const std::string& text, const std::string& name, std::vector<Diagnostic>& errors) {
  name_ = name;
  tree_.Clear();
  {
    dom::parser parser;
    dom::element root;
    // The text is copied only when it lacks the parser's spare capacity.
    if (!parser.parse(text).get(root)) {
      tree_.Nodes().reserve(text.size() / 6 + 1);
      tree_.Chars().reserve(text.size());
      tree_.Nodes().resize(1);
      if (TreeFiller(tree_).Fill(0, root, 0)) return true;
    }
  }
  tree_.Clear();
  JsonFile slow;
  if (!slow.Parse(text, name, errors)) return false;
  tree_.FromJson(slow.Root());
  return true;
}

}  // namespace engine
