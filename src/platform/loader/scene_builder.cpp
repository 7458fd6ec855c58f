/*
 * Turns a JSON scene file into a tree of SceneObjects in resumable steps. Begin loads the document
 * and its assets, creates the Scene and pushes the top-level entries on stack_; BuildSome pops
 * entries, and BuildObject creates each object, fills it and pushes its children; Finish runs the
 * deferred work once the objects exist. Problems found while building collect in ctx_ without
 * stopping the build, so one load can report many. Entries on stack_ point into doc_, which must
 * stay unchanged until the stack is empty.
 */
#include "platform/loader/scene_builder.h"

#include <algorithm>
#include <set>

#include "platform/assets/asset_db.h"
#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace engine {

using Json = nlohmann::ordered_json;

namespace {
// BuildObject reads each of these keys itself; a key added here without a matching read would be
// accepted and then ignored.
const std::set<std::string> kObjectKeys = {"name",     "active", "tag",        "layer",   "position",
                                           "rotation", "scale",  "components", "children"};

std::string KnownFields(const TypeInfo& t) {
  std::string s;
  t.ForEachField([&](const FieldInfo& f) { s += (s.empty() ? "" : ", ") + f.name; });
  return s.empty() ? "none" : s;
}

// A match means the same first three characters, case included: "Camra" suggests creatable types
// that start with "Cam". Names shorter than three characters get no suggestion.
std::string KnownTypes(const std::string& near) {
  // Suggest types sharing the first letters, else just say so.
  std::string s;
  for (const TypeInfo* t : TypeRegistry::Get().All())
    if (t->create && !near.empty() && t->name.size() >= 3 && near.size() >= 3 && t->name.compare(0, 3, near, 0, 3) == 0)
      s += (s.empty() ? "" : ", ") + t->name;
  return s.empty() ? "" : "; similar types: " + s;
}
}  // namespace

SceneBuilder::SceneBuilder(Engine& engine, std::string file, int buildIndex)
    : engine_(engine), file_(std::move(file)), buildIndex_(buildIndex) {}

SceneBuilder::~SceneBuilder() = default;

bool SceneBuilder::Begin() {
  stage_ = 1;
  // The assignment inside the return marks the builder as failed and yields false in one step;
  // BuildSome and Finish then stop early on failed_.
  if (!doc_.Load(file_, fileErrors_)) return !(failed_ = true);
  JsonView root(doc_.Root());
  if (!root.IsObject()) {
    ctx_.Error(std::string("expected a scene object {\"name\", \"objects\"}, got ") + root.KindName());
    return !(failed_ = true);
  }
  for (const auto& k : root.Keys())
    if (k != "name" && k != "assets" && k != "objects")
      ctx_.Error("unknown key '" + k + "' at the top of a scene; expected name, assets, objects");
  if (!root.Has("name") || !root.Get("name").IsString()) ctx_.Error("a scene needs \"name\": a string");
  else sceneName_ = root.Get("name").AsString();
  if (root.Has("assets")) {
    JsonView a = root.Get("assets");
    if (!a.IsArray()) ctx_.Error("\"assets\" must be a list of asset file names");
    else
      for (size_t i = 0; i < a.Size(); ++i) {
        if (!a.At(i).IsString()) {
          ctx_.Error("\"assets\" must be a list of asset file names");
          continue;
        }
        // Loaded ahead of the objects, whose references may name these assets.
        engine_.Assets().LoadFile(a.At(i).AsString(), fileErrors_);
      }
  }
  if (!root.Has("objects") || !root.Get("objects").IsArray()) {
    ctx_.Error("a scene needs \"objects\": a list");
    return !(failed_ = true);
  }
  scene_ = std::make_unique<Scene>(engine_, sceneName_, buildIndex_);
  scene_->file_ = file_;
  // The resolver keeps the address of the scene's root list, so it sees roots as BuildObject adds
  // them. That address stays the same when TakeScene moves the owning pointer out.
  resolver_ = std::make_unique<PathResolver>(std::vector<const RootList*>{&scene_->roots_}, &engine_.Assets());
  ctx_.SetResolver(resolver_.get());
  JsonView objects = root.Get("objects");
  total_ = CountObjects(objects, "");
  // Pushed last to first so that pops follow file order. BuildObject pushes children the same way,
  // which gives a depth-first walk: for A with child A1, followed by B, the order is A, A1, B.
  for (size_t i = objects.Size(); i-- > 0;) stack_.push_back({&objects.At(i).Raw(), nullptr, ""});
  if (ctx_.HasErrors() || !fileErrors_.empty()) failed_ = true;
  return !failed_;
}

// Counts list entries that are not objects too, since BuildSome adds to built_ for each entry it
// pops; the two numbers must agree for Progress to end at the right value.
size_t SceneBuilder::CountObjects(JsonView list, const std::string& where) {
  size_t n = 0;
  for (size_t i = 0; i < list.Size(); ++i) {
    JsonView o = list.At(i);
    ++n;
    if (o.IsObject() && o.Has("children") && o.Get("children").IsArray()) {
      std::string name = o.Has("name") && o.Get("name").IsString() ? o.Get("name").AsString() : "?";
      n += CountObjects(o.Get("children"), where + "/" + name);
    }
  }
  return n;
}

// A failed builder also returns true, so a caller looping until true stops; Finish then returns
// false.
bool SceneBuilder::BuildSome(size_t budget) {
  if (stage_ < 1 && !Begin()) return true;
  if (failed_) return true;
  while (budget-- > 0 && !stack_.empty()) {
    Pending p = stack_.back();
    stack_.pop_back();
    BuildObject(p);
    ++built_;
  }
  // The max keeps stage 3 if this is called again after Finish.
  if (stack_.empty()) stage_ = std::max(stage_, 2);
  return stack_.empty();
}

void SceneBuilder::BuildObject(const Pending& p) {
  JsonView o(*p.json);
  if (!o.IsObject()) {
    ReadContext::Scope s(ctx_, p.path.empty() ? "/" : p.path + "/");
    ctx_.Error(std::string("expected an object {\"name\", ...}, got ") + o.KindName());
    return;
  }
  std::string name;
  if (!o.Has("name") || !o.Get("name").IsString()) {
    ReadContext::Scope s(ctx_, p.path + "/?");
    ctx_.Error("an object needs \"name\": a string");
    name = "?";
  } else {
    name = o.Get("name").AsString();
  }
  std::string path = p.path + "/" + name;
  ReadContext::Scope scope(ctx_, path);
  // PathResolver splits references at '/' and '#', so an object with either in its name could not
  // be addressed. The object is still built, so errors further down are found in the same load.
  if (name.empty() || name.find_first_of("/#") != std::string::npos)
    ctx_.Error("object names must be non-empty and contain neither '/' nor '#'");

  auto owned = std::make_unique<SceneObject>(name);
  SceneObject* obj = owned.get();
  // Numbered before the object's components and children, so creation order follows the file.
  obj->GetTransform().order_ = engine_.NextCreationOrder();
  if (p.parent) {
    obj->parent_ = p.parent;
    obj->scene_ = scene_.get();
    p.parent->children_.push_back(std::move(owned));
  } else {
    scene_->AddRoot(std::move(owned));
  }

  for (const auto& k : o.Keys())
    if (!kObjectKeys.count(k))
      ctx_.Error("unknown key '" + k +
                 "'; expected name, active, tag, layer, position, rotation, scale, "
                 "components, children");
  // An absent key leaves out untouched, so the default stands. The type of out selects the
  // FieldTraits reader, and the scope adds the key to the place named in an error.
  auto get = [&](const char* key, auto& out) {
    if (!o.Has(key)) return;
    ReadContext::Scope s(ctx_, key);
    FieldTraits<std::remove_reference_t<decltype(out)>>::Read(o.Get(key), out, ctx_);
  };
  get("active", obj->activeSelf_);
  get("tag", obj->tag_);
  get("layer", obj->layer_);

  if (o.Has("components")) {
    JsonView list = o.Get("components");
    if (!list.IsArray()) ctx_.Error("\"components\" must be a list");
    else ReadComponents(*obj, list, path);
  }
  // Must come after the components, because a Transform component replaces the object's transform.
  // Starting from the current values lets an absent key keep what that component set, while a
  // given key overrides it.
  Transform& t = obj->GetTransform();
  Vec3 pos = t.LocalPosition(), scale = t.LocalScale();
  Quat rot = t.LocalRotation();
  get("position", pos);
  get("rotation", rot);
  get("scale", scale);
  t.SetLocalPosition(pos);
  t.SetLocalRotation(rot);
  t.SetLocalScale(scale);

  if (o.Has("children")) {
    JsonView list = o.Get("children");
    if (!list.IsArray()) {
      ctx_.Error("\"children\" must be a list");
      return;
    }
    for (size_t i = list.Size(); i-- > 0;) stack_.push_back({&list.At(i).Raw(), obj, path});
  }
}

void SceneBuilder::ReadComponents(SceneObject& o, JsonView list, const std::string& path) {
  bool hadTransform = false;
  for (size_t i = 0; i < list.Size(); ++i) {
    JsonView c = list.At(i);
    if (!c.IsObject() || !c.Has("type") || !c.Get("type").IsString()) {
      ReadContext::Scope s(ctx_, "component " + std::to_string(i));
      ctx_.Error("expected a component {\"type\": ..., fields}");
      continue;
    }
    std::string typeName = c.Get("type").AsString();
    ReadContext::Scope s(ctx_, typeName);
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || !type->create) {
      ctx_.Error(type ? "component type '" + typeName + "' cannot be added from data"
                      : "unknown component type '" + typeName + "'" + KnownTypes(typeName));
      continue;
    }
    std::unique_ptr<Component> comp = type->create();
    Component* raw = comp.get();
    raw->owner_ = &o;
    if (type->IsA(TypeOf<Transform>())) {
      if (hadTransform) {
        ctx_.Error("an object has one transform; a second '" + typeName + "' was given");
        continue;
      }
      hadTransform = true;
      // The new transform takes over the old one's values and creation order first, because the
      // assignment to the front slot destroys the old one and leaves this reference dangling. The
      // fields read below then overwrite only what the data gives.
      Transform& old = o.GetTransform();
      auto* nt = static_cast<Transform*>(raw);
      nt->SetLocalPosition(old.LocalPosition());
      nt->SetLocalRotation(old.LocalRotation());
      nt->SetLocalScale(old.LocalScale());
      raw->order_ = old.order_;
      o.components_.front() = std::move(comp);
      for (const auto& other : o.components_) other->transform_ = nullptr;  // forget the replaced one
    } else {
      raw->order_ = engine_.NextCreationOrder();
      o.components_.push_back(std::move(comp));
    }
    for (const auto& key : c.Keys()) {
      if (key == "type") continue;
      if (key == "enabled") {
        ReadContext::Scope f(ctx_, "enabled");
        FieldTraits<bool>::Read(c.Get(key), raw->enabled_, ctx_);
        continue;
      }
      const FieldInfo* f = type->FindField(key);
      if (!f) {
        ctx_.Error("unknown field '" + key + "'; " + typeName + " has: " + KnownFields(*type));
        continue;
      }
      ReadContext::Scope fs(ctx_, key);
      f->read(static_cast<Component*>(raw), c.Get(key), ctx_);
    }
  }
  (void)path;
}

bool SceneBuilder::Finish() {
  if (stage_ < 2) BuildSome(SIZE_MAX);
  stage_ = 3;
  if (failed_) return false;
  // References may point to objects later in the file, so they can be resolved only now that the
  // whole tree exists.
  ctx_.RunDeferred();
  if (ctx_.HasErrors() || !fileErrors_.empty()) failed_ = true;
  return !failed_;
}

bool SceneBuilder::BuildAll() {
  if (!Begin()) return false;
  BuildSome(SIZE_MAX);
  return Finish();
}

float SceneBuilder::Progress() const {
  if (stage_ == 0) return 0.0f;
  if (stage_ >= 3) return 0.9f;
  // With 25 of 100 objects built the result is 0.1 + 0.8 * 0.25 = 0.3. A total of zero counts as
  // fully built, which avoids dividing by zero.
  float built = total_ ? float(built_) / float(total_) : 1.0f;
  return 0.1f + 0.8f * built;
}

// Ownership passes to the caller, so a second call returns null.
std::unique_ptr<Scene> SceneBuilder::TakeScene() {
  if (failed_ || stage_ < 3) return nullptr;
  return std::move(scene_);
}

std::vector<Diagnostic> SceneBuilder::Errors() const {
  std::vector<Diagnostic> out = fileErrors_;
  for (Diagnostic d : ctx_.Errors()) {
    // Errors raised through ctx_ may lack a file name and get the scene's; those in fileErrors_
    // are passed on as they came.
    if (d.file.empty()) d.file = file_;
    out.push_back(std::move(d));
  }
  return out;
}

}  // namespace engine
