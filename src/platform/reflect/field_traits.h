// How each field type is read from scene data, written as JSON text,
// copied and remapped. Specialise FieldTraits<T> for new value types.
#pragma once
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/reflect/type_info.h"

namespace engine {

// Enable is there for specialisations chosen by a condition, as the enumeration one does with
// enable_if.
template <class T, class Enable = void>
struct FieldTraits;  // no default: an unsupported field type fails to compile

// Basic types, defined in field_traits.cpp.
#define ENGINE_BASIC_TRAITS(T)                              \
  template <>                                               \
  struct FieldTraits<T> {                                   \
    static std::string TypeName();                          \
    static void Read(JsonView v, T& out, ReadContext& ctx); \
    static std::string Write(const T& v);                   \
    static void Remap(T&, const RemapFn&) {}                \
  };
// Remap is empty for these types because they hold no object references.
ENGINE_BASIC_TRAITS(bool)
ENGINE_BASIC_TRAITS(int)
ENGINE_BASIC_TRAITS(float)
ENGINE_BASIC_TRAITS(double)
ENGINE_BASIC_TRAITS(std::string)
ENGINE_BASIC_TRAITS(Vec2)
ENGINE_BASIC_TRAITS(Vec3)
ENGINE_BASIC_TRAITS(Quat)
ENGINE_BASIC_TRAITS(Color)
#undef ENGINE_BASIC_TRAITS

std::string JsonQuote(const std::string& s);

// Enumerations: read by name (when names are registered) or by number.
struct EnumNames {
  // A second registration for the same type replaces the first list.
  static void Register(std::type_index t, std::vector<std::pair<std::string, int>> names);
  // Null when the type has no registered names. The pointer leads into the table itself, so a
  // later Register for that type changes what it shows.
  static const std::vector<std::pair<std::string, int>>* Find(std::type_index t);
};
template <class E>
void RegisterEnum(std::vector<std::pair<std::string, int>> names) {
  EnumNames::Register(typeid(E), std::move(names));
}
void ReadEnum(std::type_index t, JsonView v, int& out, ReadContext& ctx);
std::string WriteEnum(std::type_index t, int v);

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::string TypeName() { return "enumeration"; }
  static void Read(JsonView v, E& out, ReadContext& ctx) {
    // Starts from the current value, so that a failed ReadEnum, which leaves i alone, ends in
    // writing the same value back.
    int i = static_cast<int>(out);
    ReadEnum(typeid(E), v, i, ctx);
    out = static_cast<E>(i);
  }
  static std::string Write(const E& v) { return WriteEnum(typeid(E), static_cast<int>(v)); }
  static void Remap(E&, const RemapFn&) {}
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static std::string TypeName() { return "array of " + FieldTraits<T>::TypeName(); }
  static void Read(JsonView v, std::vector<T>& out, ReadContext& ctx) {
    if (!v.IsArray()) {
      ctx.Error("expected " + TypeName() + ", got " + v.KindName());
      return;
    }
    // Clearing first makes resize build new elements; otherwise the old ones would keep their
    // values for fields that the data leaves out.
    out.clear();
    out.resize(v.Size());  // sized once: deferred reads keep pointers into it
    for (size_t i = 0; i < v.Size(); ++i) {
      ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
      FieldTraits<T>::Read(v.At(i), out[i], ctx);
    }
  }
  static std::string Write(const std::vector<T>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) s += ",";
      s += FieldTraits<T>::Write(v[i]);
    }
    return s + "]";
  }
  static void Remap(std::vector<T>& v, const RemapFn& fn) {
    for (auto& e : v) FieldTraits<T>::Remap(e, fn);
  }
};

// Plain data classes: a struct with `static void Reflect(StructBuilder<S>&)`.
template <class S>
class StructBuilder;

// Fields stand in the order in which Reflect adds them, and WriteStruct writes them in that order.
struct StructInfo {
  std::string name;
  std::vector<FieldInfo> fields;
};

template <class S>
concept ReflectedStruct = requires(StructBuilder<S>& b) {
  S::Reflect(b);
};

// Declared ahead because FieldTraits below needs it, while its body needs StructBuilder and
// MakeFieldInfo, which in turn use FieldTraits.
template <class S>
const StructInfo& StructInfoOf();

void ReadStruct(const StructInfo& info, void* self, JsonView v, ReadContext& ctx);
std::string WriteStruct(const StructInfo& info, const void* self);

template <ReflectedStruct S>
struct FieldTraits<S> {
  static std::string TypeName() { return StructInfoOf<S>().name; }
  static void Read(JsonView v, S& out, ReadContext& ctx) { ReadStruct(StructInfoOf<S>(), &out, v, ctx); }
  static std::string Write(const S& v) { return WriteStruct(StructInfoOf<S>(), &v); }
  static void Remap(S& v, const RemapFn& fn) {
    for (const FieldInfo& f : StructInfoOf<S>().fields) f.remap(&v, fn);
  }
};

// Float views of float-made values, for FieldInfo::getFloats/setFloats.
template <class V>
struct FloatView {
  // Zero means no float view: MakeFieldInfo then leaves getFloats and setFloats unset. Quat, int
  // and double end up here.
  static constexpr int N = 0;
};
template <>
struct FloatView<float> {
  static constexpr int N = 1;
  static void Get(const float& v, float* o) { o[0] = v; }
  static void Set(float& v, const float* i) { v = i[0]; }
};
template <>
struct FloatView<Vec2> {
  // Get writes and Set reads exactly N floats, so the caller's buffer needs room for that many.
  static constexpr int N = 2;
  static void Get(const Vec2& v, float* o) { o[0] = v.x, o[1] = v.y; }
  static void Set(Vec2& v, const float* i) { v = {i[0], i[1]}; }
};
template <>
struct FloatView<Vec3> {
  static constexpr int N = 3;
  static void Get(const Vec3& v, float* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z; }
  static void Set(Vec3& v, const float* i) { v = {i[0], i[1], i[2]}; }
};
template <>
struct FloatView<Color> {
  static constexpr int N = 4;
  static void Get(const Color& v, float* o) { o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a; }
  static void Set(Color& v, const float* i) { v = {i[0], i[1], i[2], i[3]}; }
};

// Reference fields, one or a list, as plain object pointers (for checks).
template <class V>
struct RefView {
  static constexpr bool kIs = false;
};
template <class T>
struct RefView<Ref<T>> {
  static constexpr bool kIs = true;
  // Null references are added too, so a list of three references gives three entries.
  static void Get(const Ref<T>& r, std::vector<const Object*>& out) { out.push_back(r.Get()); }
};
template <class T>
struct RefView<std::vector<Ref<T>>> {
  static constexpr bool kIs = true;
  static void Get(const std::vector<Ref<T>>& v, std::vector<const Object*>& out) {
    for (const auto& r : v) out.push_back(r.Get());
  }
};

// Makes the FieldInfo of a member `m` of class C; `toSelf` turns the
// type-erased self pointer into a C*.
template <class C, class V, class ToSelf>
FieldInfo MakeFieldInfo(std::string name, V C::*m, ToSelf toSelf) {
  // The functions below capture the member pointer and toSelf but no object, so one FieldInfo
  // serves all instances of the class. The self pointer passed to them must be one that toSelf can
  // turn into a C*.
  FieldInfo f;
  f.name = std::move(name);
  f.typeName = FieldTraits<V>::TypeName();
  f.read = [m, toSelf](void* self, JsonView v, ReadContext& ctx) { FieldTraits<V>::Read(v, toSelf(self)->*m, ctx); };
  // toSelf takes a plain void*, so constness is cast away here; the object is only read.
  f.write = [m, toSelf](const void* self) { return FieldTraits<V>::Write(toSelf(const_cast<void*>(self))->*m); };
  // Uses the type's own assignment, so copying an event field brings over the persistent calls and
  // leaves the destination's listeners as they were.
  f.copy = [m, toSelf](const void* src, void* dst) { toSelf(dst)->*m = toSelf(const_cast<void*>(src))->*m; };
  f.remap = [m, toSelf](void* self, const RemapFn& fn) { FieldTraits<V>::Remap(toSelf(self)->*m, fn); };
  if constexpr (FloatView<V>::N > 0) {
    f.floats = FloatView<V>::N;
    f.getFloats = [m, toSelf](const void* self, float* out) {
      FloatView<V>::Get(toSelf(const_cast<void*>(self))->*m, out);
    };
    f.setFloats = [m, toSelf](void* self, const float* in) { FloatView<V>::Set(toSelf(self)->*m, in); };
  }
  if constexpr (RefView<V>::kIs)
    f.refs = [m, toSelf](const void* self, std::vector<const Object*>& out) {
      RefView<V>::Get(toSelf(const_cast<void*>(self))->*m, out);
    };
  // Hands out the event as its base, so callers can look at its calls without knowing the argument
  // type.
  if constexpr (std::is_base_of_v<EventBase, V>)
    f.event = [m, toSelf](const void* self) -> const EventBase* { return &(toSelf(const_cast<void*>(self))->*m); };
  return f;
}

template <class S>
class StructBuilder {
 public:
  explicit StructBuilder(StructInfo& info) : info_(info) {}
  // Returns the builder so that Reflect can chain its fields.
  template <class V>
  StructBuilder& Field(std::string name, V S::*m) {
    info_.fields.push_back(MakeFieldInfo(std::move(name), m, [](void* p) { return static_cast<S*>(p); }));
    return *this;
  }

 private:
  StructInfo& info_;
};

// Built once, on first use, and shared from then on. S must supply kStructName and must not hold
// itself, not even in a vector: adding such a field asks for its type name, which would enter this
// function again while info is still being initialised, and that is undefined behaviour.
template <class S>
const StructInfo& StructInfoOf() {
  static const StructInfo info = [] {
    StructInfo i;
    i.name = S::kStructName;
    StructBuilder<S> b(i);
    S::Reflect(b);
    return i;
  }();
  return info;
}

}  // namespace engine
