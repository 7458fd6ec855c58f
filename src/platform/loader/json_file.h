// Reading a JSON data file with errors that name the file and line:column.
// Nesting deeper than kMaxDepth is refused rather than risked; only regular
// files up to `maxBytes` are read (see data_file.h). DepthLimitedSax holds
// the nesting check for every reader of the game's JSON files.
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

// Streams a document's events into `Handler` (a SAX handler of the JSON
// library) while counting the objects and arrays around each one. An event
// nested deeper than JsonFile::kMaxDepth first asks the handler's TooDeep():
// false stops the reading there (the parse returns false), true lets the
// event through, for a handler that refuses the deep value itself and reads
// on. The parser itself never recurses, so only the handler needs the limit.
template <class Handler>
class DepthLimitedSax : public Handler {
 public:
  using Handler::Handler;
  using Json = nlohmann::ordered_json;
  bool null() { return Check() && Handler::null(); }
  bool boolean(bool v) { return Check() && Handler::boolean(v); }
  bool number_integer(Json::number_integer_t v) { return Check() && Handler::number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Check() && Handler::number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) { return Check() && Handler::number_float(v, s); }
  bool string(Json::string_t& v) { return Check() && Handler::string(v); }
  bool binary(Json::binary_t& v) { return Check() && Handler::binary(v); }
  bool key(Json::string_t& v) { return Check() && Handler::key(v); }
  bool start_object(std::size_t n) {
    if (!Check()) return false;
    ++open_;
    return Handler::start_object(n);
  }
  bool start_array(std::size_t n) {
    if (!Check()) return false;
    ++open_;
    return Handler::start_array(n);
  }
  bool end_object() {
    --open_;
    return Handler::end_object();
  }
  bool end_array() {
    --open_;
    return Handler::end_array();
  }

 private:
  bool Check() { return open_ <= size_t(JsonFile::kMaxDepth) || Handler::TooDeep(); }
  size_t open_ = 0;
};

}  // namespace engine
