// Reference fields: Ref<T> read from a path ("/A/B", "/A/B#Type") or an
// asset name, resolved once every object of the file exists.
#pragma once
#include <type_traits>

#include "platform/assets/asset.h"
#include "platform/reflect/field_traits.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace engine {

// Target exists only in the specialization for Ref<T>, so code must check `value` before naming
// it.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
RefTarget RefTargetOf() {
  RefTarget r;
  // The lambda captures nothing, so it converts to the plain function pointer `accepts`; the
  // dynamic_cast also admits classes derived from T.
  r.accepts = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
  if constexpr (std::is_same_v<T, SceneObject>) {
    r.kind = RefTarget::Kind::SceneObject;
    r.typeName = "SceneObject";
  } else if constexpr (std::is_base_of_v<Asset, T>) {
    r.kind = RefTarget::Kind::Asset;
    r.typeName = std::string(T::kAssetKind);
  } else {
    // Whatever is neither SceneObject nor an Asset must be a Component, so an unsupported T stops
    // the build.
    static_assert(std::is_base_of_v<Component, T>, "Ref to an unsupported type");
    r.kind = RefTarget::Kind::Component;
    r.typeName = std::string(T::kTypeName);
  }
  return r;
}

template <class T>
struct FieldTraits<Ref<T>> {
  static std::string TypeName() { return RefTargetOf<T>().typeName; }
  static void Read(JsonView v, Ref<T>& out, ReadContext& ctx) {
    if (v.IsNull()) {
      out.Reset();
      return;
    }
    if (!v.IsString()) {
      ctx.Error("expected a reference to " + TypeName() + " (a path or name), got " + v.KindName());
      return;
    }
    std::string text = v.AsString();
    ReadContext* c = &ctx;
    // The task keeps the address of `out`, so the field must neither move nor die before
    // RunDeferred; the text is copied. When Resolve fails it has already reported the error, and
    // `out` keeps its value.
    ctx.Defer([&out, text, c] {
      if (Object* o = c->Resolve(text, RefTargetOf<T>())) out.Reset(dynamic_cast<T*>(o));
    });
  }
  static std::string Write(const Ref<T>& r) {
    T* t = r.Get();
    return t ? JsonQuote(static_cast<const Object*>(t)->DebugPath()) : "null";
  }
  // A null from `fn` leaves the old reference in place instead of clearing it.
  static void Remap(Ref<T>& r, const RemapFn& fn) {
    if (T* t = r.Get())
      if (Object* n = fn(t)) r.Reset(dynamic_cast<T*>(n));
  }
};

}  // namespace engine
