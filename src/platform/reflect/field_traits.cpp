/*
 * Converts C++ field values to and from JSON. A Read checks the kind of its JSON value, then sets
 * `out`; on a mismatch it reports to the ReadContext and leaves `out` as it was, so the field
 * keeps its earlier value. Vectors, angles and colours go through ReadFloats into a scratch array
 * for that reason. A Write returns finished JSON text, which WriteStruct pastes together
 * unaltered. ReadStruct and WriteStruct reach the fields through the read and write functions of a
 * StructInfo, while enumerations use a table of names filled by EnumNames::Register.
 */
#include "platform/reflect/field_traits.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Nine significant digits are enough to bring any float back exactly: 0.1f is written as
// 0.100000001. JSON has no infinity or NaN, so those become null.
std::string Num(double d) {
  if (!std::isfinite(d)) return "null";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9g", d);
  return buf;
}

// `out` needs room for maxN floats. Elements are stored as they are checked, so a failure at
// element 2 has already overwritten the first two; callers therefore pass a scratch array and use
// it only on true. Places past the end of a shorter array keep what the caller put there, which is
// how optional elements get their defaults.
bool ReadFloats(JsonView v, float* out, size_t minN, size_t maxN, ReadContext& ctx, const char* what) {
  if (!v.IsArray() || v.Size() < minN || v.Size() > maxN) {
    ctx.Error(std::string("expected ") + what + ", got " +
              (v.IsArray() ? "an array of " + std::to_string(v.Size()) : std::string(v.KindName())));
    return false;
  }
  for (size_t i = 0; i < v.Size(); ++i) {
    if (!v.At(i).IsNumber()) {
      ctx.Error(std::string("expected ") + what + ", element " + std::to_string(i) + " is " + v.At(i).KindName());
      return false;
    }
    out[i] = float(v.At(i).AsNumber());
  }
  return true;
}

// Gives 0 to 15, or -1 for any other character; the colour reader relies on the negative value to
// stop.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The library adds the quotes and escapes. Its replace handler turns bytes that are not valid
// UTF-8 into the replacement character, where the default would throw.
std::string JsonQuote(const std::string& s) { return Json(s).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string FieldTraits<bool>::TypeName() { return "boolean"; }
void FieldTraits<bool>::Read(JsonView v, bool& out, ReadContext& ctx) {
  if (v.IsBool()) out = v.AsBool();
  else ctx.Error(std::string("expected a boolean, got ") + v.KindName());
}
std::string FieldTraits<bool>::Write(const bool& v) { return v ? "true" : "false"; }

std::string FieldTraits<int>::TypeName() { return "integer"; }
void FieldTraits<int>::Read(JsonView v, int& out, ReadContext& ctx) {
  // A float without a fraction counts as an integer here, so 3.0 is accepted and 2.5 is not.
  if (!v.IsInteger()) {
    ctx.Error(std::string("expected an integer, got ") + (v.IsNumber() ? "a fraction" : v.KindName()));
    return;
  }
  long long i = v.AsInteger();
  // Compared while still 64 bits wide: 3000000000 fits a long long but not an int, and is reported
  // instead of wrapping in the cast below.
  if (i < INT32_MIN || i > INT32_MAX) {
    ctx.Error("expected a 32-bit integer, got " + std::to_string(i));
    return;
  }
  out = int(i);
}
std::string FieldTraits<int>::Write(const int& v) { return std::to_string(v); }

std::string FieldTraits<float>::TypeName() { return "number"; }
void FieldTraits<float>::Read(JsonView v, float& out, ReadContext& ctx) {
  if (v.IsNumber()) out = float(v.AsNumber());
  else ctx.Error(std::string("expected a number, got ") + v.KindName());
}
std::string FieldTraits<float>::Write(const float& v) { return Num(v); }

std::string FieldTraits<double>::TypeName() { return "number"; }
void FieldTraits<double>::Read(JsonView v, double& out, ReadContext& ctx) {
  if (v.IsNumber()) out = v.AsNumber();
  else ctx.Error(std::string("expected a number, got ") + v.KindName());
}
std::string FieldTraits<double>::Write(const double& v) { return Num(v); }

std::string FieldTraits<std::string>::TypeName() { return "string"; }
void FieldTraits<std::string>::Read(JsonView v, std::string& out, ReadContext& ctx) {
  if (v.IsString()) out = v.AsString();
  else ctx.Error(std::string("expected a string, got ") + v.KindName());
}
std::string FieldTraits<std::string>::Write(const std::string& v) { return JsonQuote(v); }

std::string FieldTraits<Vec2>::TypeName() { return "vector [x, y]"; }
void FieldTraits<Vec2>::Read(JsonView v, Vec2& out, ReadContext& ctx) {
  float f[2];
  if (ReadFloats(v, f, 2, 2, ctx, "[x, y]")) out = {f[0], f[1]};
}
std::string FieldTraits<Vec2>::Write(const Vec2& v) { return "[" + Num(v.x) + "," + Num(v.y) + "]"; }

std::string FieldTraits<Vec3>::TypeName() { return "vector [x, y, z]"; }
void FieldTraits<Vec3>::Read(JsonView v, Vec3& out, ReadContext& ctx) {
  // Two elements are enough, and z then stays at this 0: [1, 2] reads as (1, 2, 0).
  float f[3] = {0, 0, 0};
  if (ReadFloats(v, f, 2, 3, ctx, "[x, y, z]")) out = {f[0], f[1], f[2]};
}
std::string FieldTraits<Vec3>::Write(const Vec3& v) { return "[" + Num(v.x) + "," + Num(v.y) + "," + Num(v.z) + "]"; }

std::string FieldTraits<Quat>::TypeName() { return "Euler angles [x, y, z]"; }
void FieldTraits<Quat>::Read(JsonView v, Quat& out, ReadContext& ctx) {
  float f[3] = {0, 0, 0};
  if (ReadFloats(v, f, 3, 3, ctx, "Euler angles [x, y, z]")) out = Quat::Euler(f[0], f[1], f[2]);
}
// Goes back through Euler angles because that is the form Read takes; the four components of the
// quaternion never appear in the data.
std::string FieldTraits<Quat>::Write(const Quat& q) { return FieldTraits<Vec3>::Write(q.EulerAngles()); }

std::string FieldTraits<Color>::TypeName() { return "colour [r, g, b, a] or \"#rrggbb[aa]\""; }
void FieldTraits<Color>::Read(JsonView v, Color& out, ReadContext& ctx) {
  if (v.IsString()) {
    std::string s = v.AsString();
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    // One entry per hex digit. The last two start at 15, so a colour without an alpha part gets 15
    // * 16 + 15 = 255, fully opaque.
    int d[8] = {0, 0, 0, 0, 0, 0, 15, 15};
    // Stores each digit and tests it in one step; the first bad one ends the loop. The length
    // check above keeps i - 1 within the eight entries. "#ff8000" gives 15, 15, 8, 0, 0, 0 and the
    // preset 15, 15, so red is 1, green 128 / 255, blue 0 and alpha 1.
    for (size_t i = 1; ok && i < s.size(); ++i) ok = (d[i - 1] = HexDigit(s[i])) >= 0;
    if (!ok) {
      ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
      return;
    }
    out = {(d[0] * 16 + d[1]) / 255.0f, (d[2] * 16 + d[3]) / 255.0f, (d[4] * 16 + d[5]) / 255.0f,
           (d[6] * 16 + d[7]) / 255.0f};
    return;
  }
  // Prefilled with 1 so that a three-element array is opaque. Array elements are taken as they
  // stand, without the division by 255 that hex digits get.
  float f[4] = {1, 1, 1, 1};
  if (ReadFloats(v, f, 3, 4, ctx, "a colour [r, g, b, a]")) out = {f[0], f[1], f[2], f[3]};
}
std::string FieldTraits<Color>::Write(const Color& c) {
  return "[" + Num(c.r) + "," + Num(c.g) + "," + Num(c.b) + "," + Num(c.a) + "]";
}

namespace {
std::map<std::type_index, std::vector<std::pair<std::string, int>>>& EnumTable() {
  // Made at first use and never deleted, so it can be used during static construction and
  // destruction whatever their order.
  static auto* t = new std::map<std::type_index, std::vector<std::pair<std::string, int>>>();
  return *t;
}
}  // namespace

// Registering a type again replaces its whole list.
void EnumNames::Register(std::type_index t, std::vector<std::pair<std::string, int>> names) {
  EnumTable()[t] = std::move(names);
}
// Null means the type was never registered. A map does not move its entries, so the pointer stays
// good when other types are added.
const std::vector<std::pair<std::string, int>>* EnumNames::Find(std::type_index t) {
  auto it = EnumTable().find(t);
  return it == EnumTable().end() ? nullptr : &it->second;
}

// Names need a registered list; a string for an unregistered type falls through to the last error.
// A number is taken without being looked up among the names.
void ReadEnum(std::type_index t, JsonView v, int& out, ReadContext& ctx) {
  const auto* names = EnumNames::Find(t);
  if (v.IsString() && names) {
    std::string s = v.AsString(), all;
    for (const auto& [n, value] : *names) {
      if (n == s) {
        out = value;
        return;
      }
      // Collected during the search so that the error can list every accepted name; a match
      // returns before it is needed.
      all += (all.empty() ? "" : ", ") + n;
    }
    ctx.Error("unknown value \"" + s + "\"; expected one of " + all);
    return;
  }
  if (v.IsInteger()) {
    out = int(v.AsInteger());
    return;
  }
  ctx.Error(std::string("expected an enumeration name or number, got ") + v.KindName());
}

// If two names share a value, the first registered is written. A value without a name is written
// as a number, which ReadEnum also accepts.
std::string WriteEnum(std::type_index t, int v) {
  if (const auto* names = EnumNames::Find(t))
    for (const auto& [n, value] : *names)
      if (value == v) return JsonQuote(n);
  return std::to_string(v);
}

// `self` must point to an object of the type that `info` describes. The loop follows the members
// of the data, not the fields, so a field missing from the data keeps its value. An unknown key is
// reported and skipped, so one pass can report several mistakes.
void ReadStruct(const StructInfo& info, void* self, JsonView v, ReadContext& ctx) {
  if (!v.IsObject()) {
    ctx.Error("expected " + info.name + " (an object), got " + v.KindName());
    return;
  }
  for (size_t i = 0; i < v.Size(); ++i) {
    const std::string_view key = v.KeyAt(i);
    const FieldInfo* f = nullptr;
    for (const FieldInfo& fi : info.fields)
      if (fi.name == key) f = &fi;
    if (!f) {
      ctx.Error("unknown field '" + std::string(key) + "' of " + info.name);
      continue;
    }
    // Must live until the read below is done, so that errors raised inside it carry this key in
    // their path.
    ReadContext::Scope s(ctx, "." + std::string(key));
    f->read(self, v.ValueAt(i), ctx);
  }
}

// Fields appear in the order of `info.fields`. Only the key is quoted here, since each field's
// write already returns JSON text: a string field brings its own quotes.
std::string WriteStruct(const StructInfo& info, const void* self) {
  std::string s = "{";
  for (size_t i = 0; i < info.fields.size(); ++i) {
    if (i) s += ",";
    s += JsonQuote(info.fields[i].name) + ":" + info.fields[i].write(self);
  }
  return s + "}";
}

}  // namespace engine
