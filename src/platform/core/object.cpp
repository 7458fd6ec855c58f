/*
 * Constructing an Object takes a table slot and destroying it gives the slot back. ReleaseIdentity
 * may do so earlier; the destructor's Remove then finds the id dead and does nothing, so the slot
 * is not freed twice.
 */
#include "platform/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

ObjectTable& ObjectTable::Get() {
  static ObjectTable* table = new ObjectTable();  // outlives every static Ref
  return *table;
}

ObjectId ObjectTable::Add(Object* o) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.push_back(Slot{});
  }
  slots_[index].object = o;
  ++live_;
  return {index, slots_[index].generation};
}

void ObjectTable::Remove(ObjectId id) {
  if (!IsAlive(id)) return;
  Slot& s = slots_[id.index];
  s.object = nullptr;
  ++s.generation;
  // After a wrap, 0 is skipped because it is the generation of an empty id.
  if (s.generation == 0) s.generation = 1;
  free_.push_back(id.index);
  --live_;
}

Object::Object() { id_ = ObjectTable::Get().Add(this); }
Object::~Object() { ObjectTable::Get().Remove(id_); }

void Object::ReleaseIdentity() { ObjectTable::Get().Remove(id_); }

std::string Demangle(const char* name) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with free.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  std::string s = status == 0 && out ? out.get() : name;
  if (s.rfind("engine::", 0) == 0) s = s.substr(8);
  return s;
}

}  // namespace engine
