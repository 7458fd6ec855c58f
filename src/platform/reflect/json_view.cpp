/*
 * Forwards each query to the JSON value that the view points to, without copying it, so that value
 * must outlive the view. Callers test the kind with an Is method before they use the matching As
 * method.
 */
#include "platform/reflect/json_view.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

bool JsonView::IsNull() const { return j_->is_null(); }
bool JsonView::IsBool() const { return j_->is_boolean(); }
bool JsonView::IsNumber() const { return j_->is_number(); }
// Whole floats count, so 3.0 passes and 2.5 does not. The limit lies just under 2^53, up to which
// a double holds each whole number exactly.
bool JsonView::IsInteger() const {
  if (j_->is_number_integer()) return true;
  if (!j_->is_number_float()) return false;
  double d = j_->get<double>();
  return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15;
}
bool JsonView::IsString() const { return j_->is_string(); }
bool JsonView::IsArray() const { return j_->is_array(); }
bool JsonView::IsObject() const { return j_->is_object(); }
bool JsonView::AsBool() const { return j_->get<bool>(); }
double JsonView::AsNumber() const { return j_->get<double>(); }
long long JsonView::AsInteger() const {
  if (j_->is_number_integer()) return j_->get<long long>();
  return static_cast<long long>(j_->get<double>());
}
std::string JsonView::AsString() const { return j_->get<std::string>(); }
size_t JsonView::Size() const { return j_->size(); }
// i must be below Size(); an index past the end is undefined behaviour here.
JsonView JsonView::At(size_t i) const { return JsonView((*j_)[i]); }
bool JsonView::Has(const std::string& key) const { return j_->is_object() && j_->contains(key); }
JsonView JsonView::Get(const std::string& key) const { return JsonView(j_->at(key)); }
std::vector<std::string> JsonView::Keys() const {
  std::vector<std::string> keys;
  if (j_->is_object())
    for (auto it = j_->begin(); it != j_->end(); ++it) keys.push_back(it.key());
  return keys;
}
std::string JsonView::Dump() const { return j_->dump(-1, ' ', false, Json::error_handler_t::replace); }
const char* JsonView::KindName() const {
  switch (j_->type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    // Signed integers, unsigned integers and floats all end up here.
    default: return "a number";
  }
}

}  // namespace engine
