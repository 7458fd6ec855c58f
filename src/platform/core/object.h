// Identity of engine objects (scene objects and components) and the safe
// reference Ref<T> that reads as empty once its target is destroyed.
//
// Every object takes a slot {index, generation} in one process-wide table.
// Destroying an object bumps the slot's generation, so every Ref to it reads
// empty from then on; the slot is reused later with the new generation.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 is never a live object
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Object;

class ObjectTable {
 public:
  static ObjectTable& Get();
  ObjectId Add(Object* o);
  void Remove(ObjectId id);
  bool IsAlive(ObjectId id) const {
    return id.index != 0 && id.index < slots_.size() && slots_[id.index].generation == id.generation &&
           slots_[id.index].object != nullptr;
  }
  Object* Lookup(ObjectId id) const { return IsAlive(id) ? slots_[id.index].object : nullptr; }
  size_t LiveCount() const { return live_; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_{Slot{}};
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

// Base of SceneObject and Component. Not copyable: identity matters.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  // True between Destroy() and the end of the frame that carries it out.
  bool IsDestroyPending() const { return destroyPending_; }
  // Human-readable location used in error lines ("/Canvas/Panel" or
  // "/Canvas/Panel#Image").
  virtual std::string DebugPath() const = 0;

 protected:
  // Releases the slot early (the object is being torn down); Refs read empty.
  void ReleaseIdentity();

 private:
  friend class Engine;
  friend class Destroyer;
  ObjectId id_;
  bool destroyPending_ = false;
};

// Thrown when an empty Ref is dereferenced; the callback guard catches it.
class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

std::string Demangle(const char* name);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) { Reset(static_cast<T*>(o.Get())); }

  // The target, or nullptr if it was never set or has been destroyed.
  T* Get() const { return ObjectTable::Get().IsAlive(id_) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  T& Deref() const {
    T* p = Get();
    if (!p) throw MissingReference("the reference to " + Demangle(typeid(T).name()) + " is empty");
    return *p;
  }
  void Reset(T* p = nullptr) {
    ptr_ = p;
    id_ = p ? static_cast<const Object*>(p)->Id() : ObjectId{};
  }
  ObjectId Id() const { return id_; }
  // Equality by identity; two empty refs are equal, a destroyed target
  // equals an empty ref.
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* ptr_ = nullptr;
  ObjectId id_;
};

}  // namespace engine
