#include "platform/reflect/reference.h"

#include <algorithm>
#include <sstream>

#include "platform/assets/asset_db.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/component.h"

namespace engine {

namespace {

std::string Cell(std::string s) {
  // Keep table cells on one line and their bars literal.
  std::string out;
  for (char c : s) {
    if (c == '|') out += "\\|";
    else if (c == '\n') out += ' ';
    else out += c;
  }
  if (out.size() > 60) out.replace(57, std::string::npos, "...");
  return out;
}

const char* ShortArgName(ArgKind k) {
  switch (k) {
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::EventData: return "event data";
    default: return "";
  }
}

std::string HandlerLine(const HandlerInfo& h) {
  std::string arg = h.arg == ArgKind::Object ? h.objectParam.typeName : ShortArgName(h.arg);
  std::string s = "`" + h.name + "(" + arg + ")`";
  if (h.sequence) s += " (sequence)";
  return s;
}

}  // namespace

std::string SceneReferenceMarkdown() {
  std::ostringstream out;
  out << "# Scene reference\n\n"
         "Every component type and asset kind that scene files can name, with its\n"
         "configured fields (default in the constructor) and the handlers that\n"
         "events may call. Made by `doctor types`; do not edit by hand.\n\n";
  std::vector<const TypeInfo*> types = TypeRegistry::Get().All();
  std::sort(types.begin(), types.end(), [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
  out << "## Component types\n\n";
  for (const TypeInfo* t : types) {
    out << "### " << t->name << "\n\n";
    std::string about;
    if (t->base) about += "Derives from " + t->base->name + ".";
    if (!t->create) about += std::string(about.empty() ? "" : " ") + "Not added from data (a base type).";
    if (!about.empty()) out << about << "\n\n";
    std::unique_ptr<Component> sample = t->create ? t->create() : nullptr;
    if (!t->fields.empty()) {
      out << "| field | type | default |\n|---|---|---|\n";
      for (const FieldInfo& f : t->fields)
        out << "| `" << f.name << "` | " << Cell(f.typeName) << " | "
            << (sample ? "`" + Cell(f.write(sample.get())) + "`" : std::string()) << " |\n";
      out << "\n";
    }
    std::vector<std::string> handlers, timed;
    for (const HandlerInfo& h : t->handlers) (h.bindable ? handlers : timed).push_back(HandlerLine(h));
    if (!handlers.empty()) {
      out << "Handlers:";
      for (size_t i = 0; i < handlers.size(); ++i) out << (i ? ", " : " ") << handlers[i];
      out << ".\n\n";
    }
    if (!timed.empty()) {
      out << "Timed calls only:";
      for (size_t i = 0; i < timed.size(); ++i) out << (i ? ", " : " ") << timed[i];
      out << ".\n\n";
    }
  }
  out << "## Scene objects\n\nHandlers:";
  for (const HandlerInfo& h : TypeRegistry::Get().SceneObjectMethods().handlers) out << " " << HandlerLine(h);
  out << ".\n\n## Asset kinds\n\n";
  std::vector<std::string> kinds = AssetKinds::Get().Names();
  std::sort(kinds.begin(), kinds.end());
  for (const std::string& k : kinds) {
    const AssetKind* kind = AssetKinds::Get().Find(k);
    out << "### " << k << "\n\n| field | type | default |\n|---|---|---|\n";
    std::unique_ptr<Asset> sample = kind->create();
    for (const FieldInfo& f : kind->fields)
      out << "| `" << f.name << "` | " << Cell(f.typeName) << " | `" << Cell(f.write(sample.get())) << "` |\n";
    out << "\n";
  }
  return out.str();
}

}  // namespace engine
