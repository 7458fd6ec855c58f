/*
 * Turns references written as text into live objects: an asset found by name, a scene object found
 * by its path, or a component on such an object. Resolve branches on the kind of target, and for
 * the last two kinds asks FindObject to walk the path, one Lookup among siblings per step. A
 * failure comes back as null with the reason in `error`. Lookup is const yet fills index_, a cache
 * kept across calls.
 */
#include "platform/loader/path_resolver.h"

#include "platform/assets/asset_db.h"
#include "platform/scene/scene_object.h"

namespace engine {

// Counts every object of that name instead of stopping at the first, so FindObject can tell a
// unique match from an ambiguous one.
PathResolver::Match PathResolver::Lookup(const RootList& list, std::string_view name) const {
  Match m;
  if (list.size() <= kScanUpTo) {
    for (const auto& o : list)
      if (o->Name() == name) {
        if (!m.first) m.first = o.get();
        ++m.count;
      }
    return m;
  }
  ListIndex& index = index_[&list];
  // Only the length is compared: growth from 9 to 10 objects rebuilds the whole index, while a
  // rename goes unnoticed.
  if (index.size != list.size()) {  // new, or objects were added since
    index.byName.clear();
    index.byName.reserve(list.size());
    for (const auto& o : list) {
      Match& e = index.byName[o->Name()];
      if (!e.first) e.first = o.get();
      ++e.count;
    }
    index.size = list.size();
  }
  auto it = index.byName.find(name);
  return it == index.byName.end() ? m : it->second;
}

SceneObject* PathResolver::FindObject(std::string_view path, std::string& error) const {
  if (path.empty() || path[0] != '/') {
    error = "expected a path from the scene root such as \"/Canvas/Panel\", got \"" + std::string(path) + "\"";
    return nullptr;
  }
  // A path missing under one root list is tried in the next, but an ambiguous step ends the search
  // at once.
  for (const RootList* roots : roots_) {
    const RootList* list = roots;
    SceneObject* found = nullptr;
    size_t pos = 1;
    bool missing = false;
    // For "/A/B" pos goes 1, 3, 5 and the parts are "A" and "B"; 5 is past the size of 4, which
    // ends the walk.
    while (pos <= path.size()) {
      size_t end = path.find('/', pos);
      if (end == std::string_view::npos) end = path.size();
      std::string_view part = path.substr(pos, end - pos);
      auto [match, count] = Lookup(*list, part);
      if (count > 1) {
        const std::string_view walked = path.substr(0, pos - 1);  // the steps before this one
        error = "path \"" + std::string(path) + "\" is ambiguous: " + std::to_string(count) + " objects under " +
                (walked.empty() ? std::string("the scene root") : std::string(walked)) + " are named \"" +
                std::string(part) + "\"; give them distinct names";
        return nullptr;
      }
      if (!match) {
        missing = true;
        break;
      }
      found = match;
      list = &found->Children();
      pos = end + 1;
    }
    if (!missing && found) return found;
  }
  error = "no object at \"" + std::string(path) + "\"";
  return nullptr;
}

Object* PathResolver::Resolve(const std::string& text, const RefTarget& target, std::string& error) {
  if (target.kind == RefTarget::Kind::Asset) {
    if (Asset* a = assets_ ? assets_->Find(text, target) : nullptr) return a;
    error = "no " + target.typeName + " asset named \"" + text + "\"";
    return nullptr;
  }
  std::string_view path = text, typeName;
  // "/A/B#T" splits into "/A/B" and "T"; with nothing after the '#' the type counts as not given.
  if (size_t hash = text.find('#'); hash != std::string::npos) {
    path = path.substr(0, hash);
    typeName = std::string_view(text).substr(hash + 1);
  }
  SceneObject* o = FindObject(path, error);
  if (!o) return nullptr;
  if (target.kind == RefTarget::Kind::SceneObject) {
    if (!typeName.empty()) {
      error = "expected a scene object, got the component path \"" + text + "\"";
      return nullptr;
    }
    return o;
  }
  if (!typeName.empty()) {
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type) {
      error = "unknown component type \"" + std::string(typeName) + "\" in \"" + text + "\"";
      return nullptr;
    }
    Component* c = o->GetComponentOfType(*type);
    if (!c) {
      error = "no " + std::string(typeName) + " on " + std::string(path);
      return nullptr;
    }
    if (!target.accepts(c)) {
      error = std::string(typeName) + " at \"" + text + "\" is not a " + target.typeName;
      return nullptr;
    }
    return c;
  }
  // Without a type name the first accepted component wins; several are not an error.
  for (const auto& c : o->Components())
    if (target.accepts(c.get())) return c.get();
  error = "no " + target.typeName + " on " + std::string(path);
  return nullptr;
}

}  // namespace engine
