/*
 * Walks a built scene object by object and reports what its type descriptions say is missing or
 * wrong. Each component is checked against the siblings its type asks for, then each of its fields
 * for event calls, references and scene names. The rules come from the reflection data, so a newly
 * declared requirement is covered without a change here. Findings are appended to the caller's
 * lists, and the scene is only read.
 */
#include "app/scene_lint.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/reflect/event.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"

using namespace engine;

namespace {

// Holds references only, so the build list, the file name and the findings must outlive it.
// LintScene makes one on its stack for a single walk.
struct Linter {
  const std::vector<BuildEntry>& build;
  const std::string& file;
  LintFindings& out;

  void Error(const std::string& where, const std::string& message) {
    out.errors.push_back({where, message, 0, 0, file});
  }
  void Warn(const std::string& where, const std::string& message) {
    out.warnings.push_back({where, "warning: " + message, 0, 0, file});
  }

  // With no build list there is nothing to compare with, so every name passes. The length test
  // demands something before the ending: "a.json" counts as a file, a bare ".json" is looked up as
  // a name.
  bool InBuild(const std::string& name) const {
    if (build.empty()) return true;
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) return true;  // a file, loaded as such
    return std::any_of(build.begin(), build.end(), [&](const BuildEntry& e) { return e.name == name; });
  }
  std::string BuildNames() const {
    std::string s;
    for (const auto& e : build) s += (s.empty() ? "" : ", ") + e.name;
    return s;
  }
  void CheckSceneName(const std::string& where, const std::string& name) {
    if (!InBuild(name)) Error(where, "the scene \"" + name + "\" is not in the build list (" + BuildNames() + ")");
  }

  // A registered type is matched with IsA, so a component derived from it counts as well. A name
  // the registry does not know can only be compared with the component's exact type name.
  static bool Carries(const SceneObject& o, const std::string& typeName) {
    const TypeInfo* want = TypeRegistry::Get().Find(typeName);
    for (const auto& c : o.Components())
      if (want ? c->GetType().IsA(*want) : c->GetType().name == typeName) return true;
    return false;
  }

  void CheckEvent(const Component& c, const FieldInfo& f, const std::string& where) {
    const EventBase* e = f.event(&c);
    for (size_t i = 0; i < e->Calls().size(); ++i) {
      const PersistentCall& call = e->Calls()[i];
      if (!call.handler) continue;
      std::string at = where + " call " + std::to_string(i);
      // Finds only the direct loop, where the handler sits on the component that owns the event
      // and lists that event in `fires`. A loop that passes through a second component is not
      // reported. It is a warning because play cuts the loop off.
      if (call.target.Get() == &c &&
          std::find(call.handler->fires.begin(), call.handler->fires.end(), f.name) != call.handler->fires.end())
        Warn(at, call.handler->name + " on the same " + c.GetType().name + " fires " + f.name +
                     " again, so the event calls itself without end (play stops it " +
                     std::to_string(EventBase::kMaxReentry) + " deep with an error)");
      // Only a text argument stored in the call can be checked ahead of play.
      if (call.handler->sceneNameArg && call.arg.kind == ArgKind::String) CheckSceneName(at, call.arg.s);
    }
  }

  // An empty list and a list with unset entries are different cases: the first gives one error for
  // the field, the second one error per unset entry. An unset entry of an optional field is passed
  // over.
  void CheckRefs(const Component& c, const FieldInfo& f, const std::string& where) {
    std::vector<const Object*> refs;
    f.refs(&c, refs);
    if (f.required && refs.empty())
      Error(where, c.GetType().name + " cannot work without '" + f.name + "'; it is empty");
    for (size_t i = 0; i < refs.size(); ++i) {
      // The entry number is added for arrays, even those with a single element, so the message
      // points at the right one; a plain reference gets none.
      std::string entry = refs.size() > 1 || f.typeName.rfind("array", 0) == 0 ? " entry " + std::to_string(i) : "";
      if (!refs[i]) {
        if (f.required)
          Error(where, c.GetType().name + " cannot work without '" + f.name + "'" + entry + "; it is not set");
        continue;
      }
      if (f.requiredComponent.empty()) continue;
      // A reference may name an object or a component, and a component stands for the object that
      // owns it. Anything else leaves `o` null and is not checked.
      const SceneObject* o = dynamic_cast<const SceneObject*>(refs[i]);
      if (const auto* rc = dynamic_cast<const Component*>(refs[i])) o = &rc->Owner();
      if (o && !Carries(*o, f.requiredComponent))
        Error(where, "'" + f.name + "'" + entry + " names " + o->Path() + ", which has no " + f.requiredComponent +
                         "; " + c.GetType().name + " needs one there");
    }
  }

  void CheckComponent(const SceneObject& o, const Component& c) {
    const TypeInfo& t = c.GetType();
    std::string base = o.Path() + "#" + t.name;
    // Climbs the base types too, because a sibling required by a base is also required of the
    // types derived from it.
    for (const TypeInfo* x = &t; x; x = x->base)
      for (const auto& s : x->siblings)
        if (!Carries(o, s)) Error(base, t.name + " needs " + s + " on the same object, and " + o.Path() + " has none");
    t.ForEachField([&](const FieldInfo& f) {
      std::string where = base + " field '" + f.name + "'";
      if (f.event) CheckEvent(c, f, where);
      if ((f.required || !f.requiredComponent.empty()) && f.refs) CheckRefs(c, f, where);
      if (f.sceneName && f.write) {
        // `write` gives the field as JSON text. Parsing with exceptions off turns bad text into a
        // discarded value, which is not a string and so is skipped. An empty name means no scene
        // was chosen and is no error.
        auto v = nlohmann::json::parse(f.write(&c), nullptr, false);
        if (v.is_string() && !v.get<std::string>().empty()) CheckSceneName(where, v.get<std::string>());
      }
    });
  }

  // Depth first, an object before its children, so findings follow the hierarchy. Activity is not
  // looked at: inactive objects are checked as well.
  void Walk(const SceneObject& o) {
    for (const auto& c : o.Components()) CheckComponent(o, *c);
    for (const auto& child : o.Children()) Walk(*child);
  }
};

}  // namespace

void LintScene(const Scene& scene, const std::vector<BuildEntry>& build, const std::string& file, LintFindings& out) {
  Linter l{build, file, out};
  for (const auto& r : scene.Roots()) l.Walk(*r);
}
