// Runtime description of component types: name, base, configured fields and
// the handlers that scene data may bind. Built once per type by TypeBuilder.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/diagnostic.h"
#include "platform/core/object.h"
#include "platform/reflect/json_view.h"

namespace engine {

class Component;
class SceneObject;
class ReadContext;
struct EventData;
class EventBase;

// Which per-frame lists a component type takes part in; found at compile
// time from the overrides, so types without Update cost nothing per frame.
enum PhaseBits : uint32_t {
  kPhaseUpdate = 1u << 0,
  kPhaseFixedUpdate = 1u << 1,
  kPhaseLateUpdate = 1u << 2,
};

// What a reference field or object argument may point at.
struct RefTarget {
  enum class Kind { SceneObject, Component, Asset };
  Kind kind = Kind::SceneObject;
  bool (*accepts)(const Object*) = nullptr;
  std::string typeName;
};

// Maps old objects to their copies when a template object is copied.
using RemapFn = std::function<Object*(Object*)>;

struct FieldInfo {
  std::string name;
  std::string typeName;  // for messages: "float", "array of SceneObject", ...
  // `self` is the Component* (for components) or the struct itself.
  std::function<void(void* self, JsonView, ReadContext&)> read;
  std::function<std::string(const void* self)> write;  // JSON text of the value
  std::function<void(const void* src, void* dst)> copy;
  std::function<void(void* self, const RemapFn&)> remap;
  // Fields made of floats (float, Vec2, Vec3, Color) can be read and
  // written as `floats` numbers without going through JSON; animation
  // curves and tweens use this. 0 for other fields.
  int floats = 0;
  std::function<void(const void* self, float* out)> getFloats;
  std::function<void(void* self, const float* in)> setFloats;

  // What `doctor check` looks at without running the scene.
  // Reference fields (one or a list): the objects referred to, null for an
  // empty entry.
  std::function<void(const void* self, std::vector<const Object*>& out)> refs;
  // Event fields: the event.
  std::function<const EventBase*(const void* self)> event;
  bool required = false;          // the component cannot work without it set
  std::string requiredComponent;  // ...and the object it names must carry this
  bool sceneName = false;         // a string naming a scene of the build list
};

enum class ArgKind { None, Bool, Int, Float, String, Object, EventData };
const char* ArgKindName(ArgKind k);

struct HandlerArg {
  ArgKind kind = ArgKind::None;
  bool b = false;
  int i = 0;
  float f = 0;
  std::string s;
  Ref<Object> object;
  const EventData* eventData = nullptr;
};

struct HandlerInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  RefTarget objectParam;      // when arg is Object
  bool bindable = true;       // false: reachable only by timed calls
  bool sequence = false;      // the handler starts a timed sequence
  bool sceneNameArg = false;  // its string argument names a scene of the build list
  // Event fields of its own component that the handler fires (a button's
  // Press fires onClick), so a call from one of them back to it never ends.
  std::vector<std::string> fires;
  // `target` is the component (or scene object) the handler belongs to.
  std::function<void(Object& target, const HandlerArg&)> call;
};

class TypeInfo {
 public:
  std::string name;
  const TypeInfo* base = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;  // null: cannot be added from data
  bool (*isInstance)(const Component*) = nullptr;
  uint32_t phases = 0;
  // The C++ class the type was registered from, so a component of an
  // unregistered class derived from it can be told apart (its own
  // overrides are not in the bits below).
  const std::type_info* cppType = nullptr;
  // The 3D and 2D contact callbacks the type handles (physics/
  // contact_callbacks.h), so listeners are not called for the others.
  uint8_t contacts3D = 0;
  uint8_t contacts2D = 0;
  std::vector<FieldInfo> fields;      // this type's own
  std::vector<HandlerInfo> handlers;  // this type's own
  // Component types that must sit on the same object (this type's own).
  std::vector<std::string> siblings;

  // The base chain from Component to this type (this type last): IsA is one
  // comparison for types registered through TypeOf.
  std::vector<const TypeInfo*> lineage;

  bool IsA(const TypeInfo& other) const {
    const size_t d = other.lineage.size();
    if (d != 0 && !lineage.empty()) return d <= lineage.size() && lineage[d - 1] == &other;
    return IsAByWalk(other);
  }
  bool IsAByWalk(const TypeInfo& other) const;
  // Both walk the base chain, the most derived first.
  const FieldInfo* FindField(std::string_view n) const;
  const HandlerInfo* FindHandler(std::string_view n) const;
  // Base fields first, then this type's.
  void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

// The type of C++ class T once TypeOf<T>() registered it, else null; reading
// it registers nothing (GetComponent<T> looks here).
template <class T>
struct TypeSlot {
  static inline const TypeInfo* info = nullptr;
};

// Component types are registered at start-up (the modules' and game
// folders' registration functions), before the first engine is made: an
// engine builds its view of the types (scene files name them, per-frame
// lists come from them) from a registry that no longer changes. The first
// engine closes the registry; a type registered after that is an error
// line naming it (it is still added, so nothing else breaks).
class TypeRegistry {
 public:
  static TypeRegistry& Get();
  const TypeInfo* Find(std::string_view name) const;
  TypeInfo& Add(std::string name);
  void Close() { closed_ = true; }
  bool IsClosed() const { return closed_; }
  std::vector<const TypeInfo*> All() const;
  // Handlers that scene data can call on a scene object itself (SetActive).
  TypeInfo& SceneObjectMethods() { return sceneObject_; }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  // By name, the first registered of a name (a scene names one per component).
  std::unordered_map<std::string_view, const TypeInfo*> byName_;
  TypeInfo sceneObject_;
  bool closed_ = false;
};

// Errors, locations and deferred reference resolution while reading data.
class Resolver {
 public:
  virtual ~Resolver() = default;
  // "/A/B", "/A/B#Type" for scene objects and components, a name for
  // assets. Returns null and fills `error` when it cannot.
  virtual Object* Resolve(const std::string& text, const RefTarget& target, std::string& error) = 0;
};

class ReadContext {
 public:
  explicit ReadContext(Resolver* resolver) : resolver_(resolver) {}
  void Error(const std::string& message);
  void ErrorAt(int line, int column, const std::string& message);
  // Runs after every object of the file exists; errors keep the location
  // that was current when the task was deferred.
  void Defer(std::function<void()> task);
  void RunDeferred();
  // Resolves or reports an error and returns null.
  Object* Resolve(const std::string& text, const RefTarget& target);

  void Push(std::string_view part) {
    marks_.push_back(where_.size());
    if (!where_.empty()) where_ += ", ";
    where_ += part;
  }
  void Pop() {
    where_.resize(marks_.back());
    marks_.pop_back();
  }
  // The parts pushed, joined by ", ".
  const std::string& Where() const { return where_; }
  const std::vector<Diagnostic>& Errors() const { return errors_; }
  bool HasErrors() const { return !errors_.empty(); }
  void SetResolver(Resolver* r) { resolver_ = r; }

  struct Scope {
    Scope(ReadContext& c, std::string_view part) : ctx(c) { ctx.Push(part); }
    ~Scope() { ctx.Pop(); }
    ReadContext& ctx;
  };

 private:
  struct Deferred {
    size_t whereAt, whereSize;  // in deferredWhere_
    std::function<void()> task;
  };
  Resolver* resolver_;
  std::string where_;
  std::vector<size_t> marks_;  // where_'s length before each part
  std::vector<Diagnostic> errors_;
  std::vector<Deferred> deferred_;
  std::string deferredWhere_;  // the locations of the deferred tasks, end to end
};

}  // namespace engine
