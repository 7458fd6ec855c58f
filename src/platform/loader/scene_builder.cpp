/*
 * Builds a scene out of its JSON document in resumable steps. Begin loads the document and the
 * listed assets, creates the scene and its resolver, and puts the root entries on stack_;
 * BuildSome pops entries, and each object built pushes its own children; Finish runs the work that
 * reading put off. Errors gather in ctx_ and fileErrors_ while building carries on, so one load
 * can report many of them. Once failed_ is set it stays set, and TakeScene then gives nothing.
 */
#include "platform/loader/scene_builder.h"

#include <algorithm>

#include "platform/assets/asset_db.h"
#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
// The keys of an object, in the order the loader reads them.
enum ObjectKey { kName, kActive, kTag, kLayer, kPosition, kRotation, kScale, kComponents, kChildren, kObjectKeyCount };
// Indexed by ObjectKey, so the two lists must keep the same order: kObjectKeys[kTag] has to be
// "tag".
constexpr std::string_view kObjectKeys[kObjectKeyCount] = {"name",     "active", "tag",        "layer",   "position",
                                                           "rotation", "scale",  "components", "children"};

// Gives the ObjectKey value of a key, such as 2 for "tag", or -1 for a key the loader does not
// know.
int ObjectKeyOf(std::string_view key) {
  for (int i = 0; i < kObjectKeyCount; ++i)
    if (kObjectKeys[i] == key) return i;
  return -1;
}

std::string KnownFields(const TypeInfo& t) {
  std::string s;
  t.ForEachField([&](const FieldInfo& f) { s += (s.empty() ? "" : ", ") + f.name; });
  return s.empty() ? "none" : s;
}

std::string KnownTypes(const std::string& near) {
  // Suggest types sharing the first letters, else just say so.
  std::string s;
  // The first three letters must match exactly, case included, and types that data cannot create
  // are left out. A name shorter than three letters gets no suggestions.
  for (const TypeInfo* t : TypeRegistry::Get().All())
    if (t->create && !near.empty() && t->name.size() >= 3 && near.size() >= 3 && t->name.compare(0, 3, near, 0, 3) == 0)
      s += (s.empty() ? "" : ", ") + t->name;
  return s.empty() ? "" : "; similar types: " + s;
}
}  // namespace

SceneBuilder::SceneBuilder(Engine& engine, std::string file, int buildIndex)
    : engine_(engine), file_(std::move(file)), buildIndex_(buildIndex) {}

// Defined here, where Scene is a complete type; the header only declares it, and destroying scene_
// needs the full definition.
SceneBuilder::~SceneBuilder() = default;

// An unreadable file, a root that is not an object or a missing "objects" list ends the stage at
// once. Other mistakes are recorded and reading goes on, and the last check turns them into a
// failure.
bool SceneBuilder::Begin() {
  // Set before anything can fail, so BuildSome does not run Begin a second time after a failure.
  stage_ = 1;
  // The expression sets failed_ and yields false in one go.
  if (!doc_.Load(file_, fileErrors_)) return !(failed_ = true);
  JsonView root = doc_.Root();
  if (!root.IsObject()) {
    ctx_.Error(std::string("expected a scene object {\"name\", \"objects\"}, got ") + root.KindName());
    return !(failed_ = true);
  }
  for (size_t i = 0; i < root.Size(); ++i)
    if (std::string_view k = root.KeyAt(i); k != "name" && k != "assets" && k != "objects")
      ctx_.Error("unknown key '" + std::string(k) + "' at the top of a scene; expected name, assets, objects");
  JsonView name = root, assets = root, objects = root;
  if (!root.Find("name", name) || !name.IsString()) ctx_.Error("a scene needs \"name\": a string");
  else sceneName_ = name.AsString();
  if (root.Find("assets", assets)) {
    if (!assets.IsArray()) ctx_.Error("\"assets\" must be a list of asset file names");
    else
      for (size_t i = 0; i < assets.Size(); ++i) {
        if (!assets.At(i).IsString()) {
          ctx_.Error("\"assets\" must be a list of asset file names");
          continue;
        }
        // Assets load before the objects are built, since the resolver set up below looks
        // references up in this same asset store.
        engine_.Assets().LoadFile(assets.At(i).AsString(), fileErrors_);
      }
  }
  if (!root.Find("objects", objects) || !objects.IsArray()) {
    ctx_.Error("a scene needs \"objects\": a list");
    return !(failed_ = true);
  }
  scene_ = std::make_unique<Scene>(engine_, sceneName_, buildIndex_);
  scene_->file_ = file_;
  // The resolver keeps a pointer to roots_ inside the scene, so the scene must stay alive until
  // the references are resolved.
  resolver_ = std::make_unique<PathResolver>(std::vector<const RootList*>{&scene_->roots_}, &engine_.Assets());
  ctx_.SetResolver(resolver_.get());
  total_ = CountObjects(objects);
  stack_.reserve(objects.Size());
  // Pushed last to first, so that popping from the back builds the roots in file order.
  for (size_t i = objects.Size(); i-- > 0;) stack_.push_back({objects.At(i), nullptr, ""});
  if (ctx_.HasErrors() || !fileErrors_.empty()) failed_ = true;
  return !failed_;
}

// Counts every list entry, even one that is not an object, because BuildSome also adds one to
// built_ for each entry it pops. A root with three childless children counts 4.
size_t SceneBuilder::CountObjects(JsonView list) {
  size_t n = list.Size();
  for (size_t i = 0; i < list.Size(); ++i) {
    JsonView o = list.At(i), children = o;
    if (o.IsObject() && o.Find("children", children) && children.IsArray()) n += CountObjects(children);
  }
  return n;
}

// True means there is nothing left to do, which includes a failed Begin; whether the load
// succeeded is for Finish to say.
bool SceneBuilder::BuildSome(size_t budget) {
  if (stage_ < 1 && !Begin()) return true;
  if (failed_) return true;
  while (budget-- > 0 && !stack_.empty()) {
    // Taken out by move or copy before BuildObject runs, because that call pushes children and may
    // reallocate stack_.
    Pending p = stack_.back();
    stack_.pop_back();
    BuildObject(p);
    ++built_;
  }
  // The maximum keeps a call made after Finish from setting the stage back from 3 to 2.
  if (stack_.empty()) stage_ = std::max(stage_, 2);
  return stack_.empty();
}

// Builds one object without its descendants, which it only queues. Mistakes inside the object are
// recorded and the object is still made, so its children can be checked too.
void SceneBuilder::BuildObject(const Pending& p) {
  JsonView o = p.json;
  if (!o.IsObject()) {
    ReadContext::Scope s(ctx_, p.path.empty() ? "/" : p.path + "/");
    ctx_.Error(std::string("expected an object {\"name\", ...}, got ") + o.KindName());
    return;
  }
  // One look at each key: the known ones found, the others reported below.
  JsonView at[kObjectKeyCount] = {o, o, o, o, o, o, o, o, o};
  // Entries of `at` whose flag is false still view the whole object, so `has` must be tested
  // before `at` is used.
  bool has[kObjectKeyCount] = {};
  bool unknown = false;
  for (size_t i = 0; i < o.Size(); ++i) {
    int k = ObjectKeyOf(o.KeyAt(i));
    if (k < 0) {
      unknown = true;
      continue;
    }
    at[k] = o.ValueAt(i);
    has[k] = true;
  }
  std::string name;
  if (!has[kName] || !at[kName].IsString()) {
    ReadContext::Scope s(ctx_, p.path + "/?");
    ctx_.Error("an object needs \"name\": a string");
    name = "?";
  } else {
    name = at[kName].AsString();
  }
  std::string path = p.path + "/" + name;
  ReadContext::Scope scope(ctx_, path);
  // PathResolver splits paths at '/' and cuts them at '#', so a name holding either could not be
  // reached by a reference.
  if (name.empty() || name.find_first_of("/#") != std::string::npos)
    ctx_.Error("object names must be non-empty and contain neither '/' nor '#'");

  auto owned = std::make_unique<SceneObject>(std::move(name));
  SceneObject* obj = owned.get();
  // Numbers are taken as entries leave the stack, so a parent's comes before those of its
  // children.
  obj->GetTransform().order_ = engine_.NextCreationOrder();
  // Ownership moves into the parent or the scene; obj stays valid because the object itself does
  // not move, and the children queued below rely on that.
  if (p.parent) {
    obj->parent_ = p.parent;
    obj->scene_ = scene_.get();
    p.parent->children_.push_back(std::move(owned));
  } else {
    scene_->AddRoot(std::move(owned));
  }

  if (unknown)
    for (size_t i = 0; i < o.Size(); ++i)
      if (ObjectKeyOf(o.KeyAt(i)) < 0)
        ctx_.Error("unknown key '" + std::string(o.KeyAt(i)) +
                   "'; expected name, active, tag, layer, position, rotation, scale, "
                   "components, children");
  // Reads a key into `out` with the reader for its type. An absent key leaves `out` as it was,
  // which is how defaults survive.
  auto get = [&](ObjectKey key, auto& out) {
    if (!has[key]) return;
    ReadContext::Scope s(ctx_, kObjectKeys[key]);
    FieldTraits<std::remove_reference_t<decltype(out)>>::Read(at[key], out, ctx_);
  };
  get(kActive, obj->activeSelf_);
  get(kTag, obj->tag_);
  get(kLayer, obj->layer_);

  // Components come before position, rotation and scale, because a transform in the list replaces
  // the object's own. Fetching the transform earlier would leave `t` referring to the replaced
  // one.
  if (has[kComponents]) {
    if (!at[kComponents].IsArray()) ctx_.Error("\"components\" must be a list");
    else ReadComponents(*obj, at[kComponents], path);
  }
  // Only what the file gives: the rest keeps the transform's defaults.
  Transform& t = obj->GetTransform();
  if (has[kPosition]) {
    Vec3 pos = t.LocalPosition();
    get(kPosition, pos);
    t.SetLocalPosition(pos);
  }
  if (has[kRotation]) {
    Quat rot = t.LocalRotation();
    get(kRotation, rot);
    t.SetLocalRotation(rot);
  }
  if (has[kScale]) {
    Vec3 scale = t.LocalScale();
    get(kScale, scale);
    t.SetLocalScale(scale);
  }

  if (has[kChildren]) {
    JsonView list = at[kChildren];
    if (!list.IsArray()) {
      ctx_.Error("\"children\" must be a list");
      return;
    }
    // The children land on top of the stack in reverse, so this whole subtree is built in file
    // order before the next sibling.
    for (size_t i = list.Size(); i-- > 0;) stack_.push_back({list.At(i), obj, path});
  }
}

// Creates each listed component, attaches it to the object and then reads its fields. A bad entry
// is reported and skipped, and the rest of the list is still read.
void SceneBuilder::ReadComponents(SceneObject& o, JsonView list, const std::string& path) {
  bool hadTransform = false;
  for (size_t i = 0; i < list.Size(); ++i) {
    JsonView c = list.At(i), typeField = c;
    if (!c.IsObject() || !c.Find("type", typeField) || !typeField.IsString()) {
      ReadContext::Scope s(ctx_, "component " + std::to_string(i));
      ctx_.Error("expected a component {\"type\": ..., fields}");
      continue;
    }
    const std::string_view typeName = typeField.AsStringView();
    ReadContext::Scope s(ctx_, typeName);
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || !type->create) {
      const std::string name(typeName);
      ctx_.Error(type ? "component type '" + name + "' cannot be added from data"
                      : "unknown component type '" + name + "'" + KnownTypes(name));
      continue;
    }
    std::unique_ptr<Component> comp = type->create();
    Component* raw = comp.get();
    raw->owner_ = &o;
    if (type->IsA(TypeOf<Transform>())) {
      if (hadTransform) {
        ctx_.Error("an object has one transform; a second '" + std::string(typeName) + "' was given");
        // The second transform is dropped here: it was never attached, and its fields are not
        // read.
        continue;
      }
      hadTransform = true;
      // A transform takes over the front slot. Position, rotation, scale and order are copied
      // first, because the assignment to the front destroys the old one; fields the data leaves
      // out keep these values.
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
    for (size_t k = 0; k < c.Size(); ++k) {
      const std::string_view key = c.KeyAt(k);
      // "type" and "enabled" are handled before the type's own fields are searched, so neither is
      // reported as unknown.
      if (key == "type") continue;
      if (key == "enabled") {
        ReadContext::Scope f(ctx_, "enabled");
        FieldTraits<bool>::Read(c.ValueAt(k), raw->enabled_, ctx_);
        continue;
      }
      const FieldInfo* f = type->FindField(key);
      if (!f) {
        ctx_.Error("unknown field '" + std::string(key) + "'; " + type->name + " has: " + KnownFields(*type));
        continue;
      }
      ReadContext::Scope fs(ctx_, key);
      f->read(static_cast<Component*>(raw), c.ValueAt(k), ctx_);
    }
  }
  (void)path;
}

bool SceneBuilder::Finish() {
  if (stage_ < 2) BuildSome(SIZE_MAX);
  stage_ = 3;
  if (failed_) return false;
  // Deferred work waits until every object has been built, so a reference may name an object that
  // comes later in the file.
  ctx_.RunDeferred();
  // BuildObject records errors without setting failed_; they become a failure here, along with
  // those from the deferred work.
  if (ctx_.HasErrors() || !fileErrors_.empty()) failed_ = true;
  return !failed_;
}

bool SceneBuilder::BuildAll() {
  if (!Begin()) return false;
  BuildSome(SIZE_MAX);
  return Finish();
}

// Building fills the range from 0.1 to 0.9: 5 of 10 objects give 0.1 + 0.8 * 0.5 = 0.5. An empty
// scene counts as built, which avoids dividing by zero, and the result stays below 1 even after
// Finish.
float SceneBuilder::Progress() const {
  if (stage_ == 0) return 0.0f;
  if (stage_ >= 3) return 0.9f;
  float built = total_ ? float(built_) / float(total_) : 1.0f;
  return 0.1f + 0.8f * built;
}

// Hands over ownership, so a second call returns null, as does a call before Finish or after a
// failure.
std::unique_ptr<Scene> SceneBuilder::TakeScene() {
  if (failed_ || stage_ < 3) return nullptr;
  return std::move(scene_);
}

std::vector<Diagnostic> SceneBuilder::Errors() const {
  std::vector<Diagnostic> out = fileErrors_;
  // Each diagnostic is a copy, so filling in the file name leaves the ones in ctx_ unchanged.
  for (Diagnostic d : ctx_.Errors()) {
    if (d.file.empty()) d.file = file_;
    out.push_back(std::move(d));
  }
  return out;
}

}  // namespace engine
