// Registration of component types:
//
//   void UIManager::Reflect(TypeBuilder<UIManager>& b) {
//     b.Field("ObjectivePanel", &UIManager::ObjectivePanel)
//      .Handler("OkbtnPress", &UIManager::OkbtnPress)      // bindable
//      .Timed("PanelOffLater", &UIManager::PanelOffLater)   // timed calls only
//      .Sequence("Complete", &UIManager::Complete);         // by name
//   }
//
// TypeOf<T>() registers T (and its bases) on first use.
#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/physics/contact_callbacks.h"
#include "platform/reflect/field_traits.h"
#include "platform/reflect/ref_traits.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace engine {

template <class T>
const TypeInfo& RegisterType();

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = RegisterType<T>();
  return info;
}

namespace detail {

template <class A>
using Bare = std::remove_cvref_t<A>;

template <class A>
constexpr ArgKind ArgKindOf() {
  using B = Bare<A>;
  if constexpr (std::is_same_v<B, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<B, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<B, float> || std::is_same_v<B, double>) return ArgKind::Float;
  else if constexpr (std::is_same_v<B, std::string> || std::is_same_v<B, std::string_view>) return ArgKind::String;
  else if constexpr (std::is_pointer_v<B> && std::is_base_of_v<EventData, std::remove_cv_t<std::remove_pointer_t<B>>>)
    return ArgKind::EventData;
  else if constexpr (std::is_pointer_v<B> || IsRef<B>::value) return ArgKind::Object;
  else static_assert(sizeof(A) == 0, "unsupported handler argument type");
}

template <class A>
Bare<A> ConvertArg(const HandlerArg& a) {
  using B = Bare<A>;
  if constexpr (std::is_same_v<B, bool>) return a.b;
  else if constexpr (std::is_same_v<B, int>) return a.i;
  else if constexpr (std::is_same_v<B, float> || std::is_same_v<B, double>) return B(a.f);
  else if constexpr (std::is_same_v<B, std::string> || std::is_same_v<B, std::string_view>) return B(a.s);
  else if constexpr (ArgKindOf<A>() == ArgKind::EventData) return dynamic_cast<B>(const_cast<EventData*>(a.eventData));
  else if constexpr (std::is_pointer_v<B>) return dynamic_cast<B>(a.object.Get());
  else return B(dynamic_cast<typename IsRef<B>::Target*>(a.object.Get()));
}

template <class A>
RefTarget ObjectParamOf() {
  using B = Bare<A>;
  if constexpr (std::is_pointer_v<B>) return RefTargetOf<std::remove_cv_t<std::remove_pointer_t<B>>>();
  else return RefTargetOf<typename IsRef<B>::Target>();
}

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& t) : t_(t) {}

  template <class V, class C>
  TypeBuilder& Field(std::string name, V C::*m) {
    static_assert(std::is_base_of_v<C, T>);
    t_.fields.push_back(MakeFieldInfo(std::move(name), m, &Self<C>));
    return *this;
  }

  // A field read and written through accessors (engine components that keep
  // invariants, such as a slider's clamped value).
  template <class G, class S>
  TypeBuilder& Property(std::string name, G getter, S setter) {
    using V = std::remove_cvref_t<decltype((std::declval<T&>().*getter)())>;
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = FieldTraits<V>::TypeName();
    f.read = [getter, setter](void* self, JsonView v, ReadContext& ctx) {
      T* t = Self<T>(self);
      V value = (t->*getter)();
      size_t before = ctx.Errors().size();
      FieldTraits<V>::Read(v, value, ctx);
      if (ctx.Errors().size() == before) (t->*setter)(value);
    };
    f.write = [getter](const void* self) {
      return FieldTraits<V>::Write((Self<T>(const_cast<void*>(self))->*getter)());
    };
    f.copy = [getter, setter](const void* src, void* dst) {
      (Self<T>(dst)->*setter)((Self<T>(const_cast<void*>(src))->*getter)());
    };
    f.remap = [](void*, const RemapFn&) {};
    if constexpr (FloatView<V>::N > 0) {
      f.floats = FloatView<V>::N;
      f.getFloats = [getter](const void* self, float* out) {
        FloatView<V>::Get((Self<T>(const_cast<void*>(self))->*getter)(), out);
      };
      f.setFloats = [getter, setter](void* self, const float* in) {
        V v = (Self<T>(self)->*getter)();
        FloatView<V>::Set(v, in);
        (Self<T>(self)->*setter)(v);
      };
    }
    t_.fields.push_back(std::move(f));
    return *this;
  }

  // What `doctor check` verifies before play (each applies to the field or
  // handler added last):
  // the field (a reference or a list of them) must be set, every entry; with
  // a component type, the object it names must also carry that component.
  TypeBuilder& Needs(std::string componentType = "") {
    t_.fields.back().required = true;
    t_.fields.back().requiredComponent = std::move(componentType);
    return *this;
  }
  // Each object the field names, when set, must carry this component.
  TypeBuilder& MustCarry(std::string componentType) {
    t_.fields.back().requiredComponent = std::move(componentType);
    return *this;
  }
  // The string field names a scene that must be in the build list.
  TypeBuilder& SceneNameField() {
    t_.fields.back().sceneName = true;
    return *this;
  }
  // The handler's string argument names a scene of the build list.
  TypeBuilder& SceneNameArg() {
    t_.handlers.back().sceneNameArg = true;
    return *this;
  }
  // The handler fires this event field of its own component.
  TypeBuilder& Fires(std::string eventField) {
    t_.handlers.back().fires.push_back(std::move(eventField));
    return *this;
  }
  // A component of this type must sit on the same object.
  TypeBuilder& NeedsSibling(std::string componentType) {
    t_.siblings.push_back(std::move(componentType));
    return *this;
  }

  template <class M>
  TypeBuilder& Handler(std::string name, M method) {
    AddHandler(std::move(name), method, true);
    return *this;
  }
  template <class M>
  TypeBuilder& Timed(std::string name, M method) {
    AddHandler(std::move(name), method, false);
    return *this;
  }
  // A timed sequence startable by name (StartSequence("Name") or from data).
  template <class C>
  TypeBuilder& Sequence(std::string name, engine::Sequence (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    HandlerInfo h;
    h.name = name;
    h.sequence = true;
    h.call = [method, name](Object& target, const HandlerArg&) {
      T& t = static_cast<T&>(static_cast<Component&>(target));
      t.StartSequence((t.*method)(), name);
    };
    t_.handlers.push_back(std::move(h));
    return *this;
  }

 private:
  template <class C>
  static C* Self(void* self) {
    return static_cast<T*>(static_cast<Component*>(self));
  }

  template <class R, class C, class... A>
  void AddHandler(std::string name, R (C::*method)(A...), bool bindable) {
    AddHandlerImpl<R, C, A...>(std::move(name), method, bindable);
  }
  template <class R, class C, class... A>
  void AddHandler(std::string name, R (C::*method)(A...) const, bool bindable) {
    AddHandlerImpl<R, C, A...>(std::move(name), method, bindable);
  }

  template <class R, class C, class... A, class M>
  void AddHandlerImpl(std::string name, M method, bool bindable) {
    static_assert(std::is_base_of_v<C, T>);
    static_assert(sizeof...(A) <= 1, "handlers take no argument or one");
    HandlerInfo h;
    h.name = std::move(name);
    h.bindable = bindable;
    if constexpr (sizeof...(A) == 1) {
      using A0 = std::tuple_element_t<0, std::tuple<A...>>;
      h.arg = detail::ArgKindOf<A0>();
      if constexpr (detail::ArgKindOf<A0>() == ArgKind::Object) h.objectParam = detail::ObjectParamOf<A0>();
      h.call = [method](Object& target, const HandlerArg& a) {
        T& t = static_cast<T&>(static_cast<Component&>(target));
        (void)(t.*method)(detail::ConvertArg<A0>(a));
      };
    } else {
      h.call = [method](Object& target, const HandlerArg&) {
        T& t = static_cast<T&>(static_cast<Component&>(target));
        (void)(t.*method)();
      };
    }
    t_.handlers.push_back(std::move(h));
  }

  TypeInfo& t_;
};

template <class T>
const TypeInfo& RegisterType() {
  static_assert(std::is_base_of_v<Component, T>);
  const TypeInfo* base = nullptr;
  if constexpr (!std::is_same_v<T, Component>) base = &TypeOf<typename T::Super>();
  TypeInfo& t = TypeRegistry::Get().Add(std::string(T::kTypeName));
  t.base = base;
  if (base) t.lineage = base->lineage;
  t.lineage.push_back(&t);
  TypeSlot<T>::info = &t;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    t.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  t.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  t.cppType = &typeid(T);
  t.contacts3D = ContactCallbacksOf<T>();
  t.contacts2D = ContactCallbacks2DOf<T>();
  if constexpr (!std::is_same_v<T, Component>) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) t.phases |= kPhaseUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) t.phases |= kPhaseFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) t.phases |= kPhaseLateUpdate;
  }
  // Only T's own Reflect: a base's takes a TypeBuilder of the base.
  if constexpr (requires(TypeBuilder<T> & b) { T::Reflect(b); }) {
    TypeBuilder<T> b(t);
    T::Reflect(b);
  }
  return t;
}

}  // namespace engine
