/*
 * Looks up component types, fields and handlers by name, and collects the errors and postponed
 * work of reading data. Member lookups follow the `base` pointers, so an inherited field or
 * handler is found through the derived type. Errors take their location from `where_`; tasks
 * queued by Defer run later in RunDeferred, which puts their location back first, so a reference
 * that fails to resolve is still reported at its own place.
 */
#include "platform/reflect/type_info.h"

#include "platform/core/log.h"

namespace engine {

const char* ArgKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "no argument";
    case ArgKind::Bool: return "a boolean";
    case ArgKind::Int: return "an integer";
    case ArgKind::Float: return "a number";
    case ArgKind::String: return "a string";
    case ArgKind::Object: return "an object reference";
    case ArgKind::EventData: return "event data";
  }
  return "?";
}

// The slower path of IsA, for when either lineage is empty. A type counts as being itself.
bool TypeInfo::IsAByWalk(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

// A derived type's field hides a base field of the same name. The result points into `fields`, so
// adding fields later may invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const HandlerInfo& h : t->handlers)
      if (h.name == n) return &h;
  return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
  if (base) base->ForEachField(fn);
  for (const FieldInfo& f : fields) fn(f);
}

TypeRegistry& TypeRegistry::Get() {
  // Allocated once and never deleted, so it outlives other statics at exit.
  static TypeRegistry* r = new TypeRegistry();
  return *r;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  for (const auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

TypeInfo& TypeRegistry::Add(std::string name) {
  if (closed_)
    Log::Error("Component type \"" + name +
               "\" was registered after the first engine was made; register it at start-up "
               "(TypeOf<" +
               name + ">() in its folder's registration function)");
  // Every TypeInfo has its own allocation, so references returned earlier survive growth of the
  // vector.
  types_.push_back(std::make_unique<TypeInfo>());
  types_.back()->name = std::move(name);
  return *types_.back();
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& t : types_) out.push_back(t.get());
  return out;
}

void ReadContext::Error(const std::string& message) { errors_.push_back({Where(), message, 0, 0, ""}); }

void ReadContext::ErrorAt(int line, int column, const std::string& message) {
  errors_.push_back({Where(), message, line, column, ""});
}

void ReadContext::Defer(std::function<void()> task) { deferred_.emplace_back(where_, std::move(task)); }

void ReadContext::RunDeferred() {
  // Tasks may defer further tasks; run until none are left.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    auto saved = std::move(where_);
    where_ = deferred_[i].first;
    // Moved out before the call because a task that defers another can reallocate `deferred_` and
    // destroy the function while it runs.
    auto task = std::move(deferred_[i].second);
    task();
    where_ = std::move(saved);
  }
  deferred_.clear();
}

Object* ReadContext::Resolve(const std::string& text, const RefTarget& target) {
  if (!resolver_) {
    Error("cannot resolve '" + text + "' here");
    return nullptr;
  }
  std::string error;
  Object* o = resolver_->Resolve(text, target, error);
  if (!o) Error(error);
  return o;
}

// Parts "Lamp" and "color" give "Lamp, color"; no parts give an empty string.
std::string ReadContext::Where() const {
  std::string s;
  for (const auto& p : where_) {
    if (!s.empty()) s += ", ";
    s += p;
  }
  return s;
}

}  // namespace engine
