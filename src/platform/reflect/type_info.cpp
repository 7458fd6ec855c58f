/*
 * Keeps the run-time descriptions of component types and the state of reading data into them.
 * TypeRegistry owns the TypeInfo objects and finds them by name; a TypeInfo looks up fields and
 * handlers along its chain of bases. ReadContext gathers errors together with the path being read,
 * and holds back tasks until RunDeferred runs them under the path they were deferred at. Types are
 * meant to be added before the registry is closed.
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

// Compares addresses, not names, so a type must have a single TypeInfo. A type counts as derived
// from itself.
bool TypeInfo::IsAByWalk(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

// Searches from the type itself up to its bases, so a field hides one of the same name in a base.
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

// Goes to the root first, so base fields come before those of derived types. Fields hidden by name
// are still passed to `fn`.
void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
  if (base) base->ForEachField(fn);
  for (const FieldInfo& f : fields) fn(f);
}

TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry* r = new TypeRegistry();
  return *r;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

// A late registration is logged but still carried out. The reference returned stays valid as more
// types are added, because the list holds pointers and not the objects.
TypeInfo& TypeRegistry::Add(std::string name) {
  if (closed_)
    Log::Error("Component type \"" + name +
               "\" was registered after the first engine was made; register it at start-up "
               "(TypeOf<" +
               name + ">() in its folder's registration function)");
  types_.push_back(std::make_unique<TypeInfo>());
  types_.back()->name = std::move(name);
  byName_.emplace(types_.back()->name, types_.back().get());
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

void ReadContext::Defer(std::function<void()> task) {
  // Paths are packed into one string, and the start must be noted before the append below.
  // Deferring at "/A" and then at "/B.x" records start 0, size 2 and start 2, size 4.
  deferred_.push_back({deferredWhere_.size(), where_.size(), std::move(task)});
  deferredWhere_ += where_;
}

void ReadContext::RunDeferred() {
  // Tasks may defer further tasks; run until none are left.
  std::string saved = std::move(where_);
  std::vector<size_t> savedMarks = std::move(marks_);
  // Goes by index and asks for the size each time, since a running task may append to the list.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    where_.assign(deferredWhere_, deferred_[i].whereAt, deferred_[i].whereSize);
    marks_.clear();
    // Moved out before the call: a task that defers another can make the list reallocate, which
    // would move the function while it runs.
    auto task = std::move(deferred_[i].task);
    task();
  }
  where_ = std::move(saved);
  marks_ = std::move(savedMarks);
  // Emptied only after the loop, because the recorded starts refer to the packed string
  // throughout.
  deferred_.clear();
  deferredWhere_.clear();
}

// A null result has already been reported, so callers need no error of their own.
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

}  // namespace engine
