// Reading a scene or asset file into a flat tree (reflect/json_view.h),
// the fast way: a SIMD parser reads the file and the tree is filled from
// what it found. A file that parser refuses, or one nested deeper than
// JsonFile::kMaxDepth, is read again by the data-file reader (json_file.h):
// its errors (file:line:column, the nesting limit) are the ones reported,
// and where the two readers differ (a byte-order mark, an integer too long
// for 64 bits) the data-file reader's reading is the one kept. Nothing but
// this file's source sees the parser.
#pragma once
#include <string>
#include <vector>

#include "platform/loader/data_file.h"
#include "platform/reflect/json_view.h"
#include "platform/reflect/type_info.h"

namespace engine {

class JsonTreeFile {
 public:
  bool Load(const std::string& path, std::vector<Diagnostic>& errors, size_t maxBytes = kMaxSceneBytes);
  bool Parse(const std::string& text, const std::string& name, std::vector<Diagnostic>& errors);
  // The document's root value; valid after a successful Load or Parse,
  // for as long as this file lives.
  JsonView Root() const { return JsonView(tree_, 0); }
  const JsonTree& Tree() const { return tree_; }
  const std::string& Name() const { return name_; }

 private:
  JsonTree tree_;
  std::string name_;
};

}  // namespace engine
