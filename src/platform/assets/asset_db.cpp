/*
 * Keeps a registry of asset kinds and a by-name store of loaded assets, and fills the store from
 * JSON files. A load first checks that the path stays in a permitted folder, then builds the
 * file's assets in a private pending list, runs deferred work, lets the assets finish themselves,
 * and moves them into the store if no error was reported. Kinds have to be registered before a
 * file that uses them is loaded, since their field tables drive the parsing.
 */
#include "platform/assets/asset_db.h"

#include <algorithm>
#include <filesystem>

#include "platform/loader/folder_bounds.h"
#include "platform/loader/json_tree_file.h"

namespace engine {

AssetKinds& AssetKinds::Get() {
  // Allocated once and not destroyed, so kind pointers handed out by Find stay usable during
  // static teardown.
  static AssetKinds* k = new AssetKinds();
  return *k;
}

const AssetKind* AssetKinds::Find(std::string_view kind) const {
  // The kinds sit behind unique_ptr, so a returned pointer survives later registrations that grow
  // the vector.
  for (const auto& k : kinds_)
    if (k->kind == kind) return k.get();
  return nullptr;
}

std::vector<std::string> AssetKinds::Names() const {
  std::vector<std::string> out;
  for (const auto& k : kinds_) out.push_back(k->kind);
  return out;
}

namespace {

using NameIndex = std::unordered_map<std::string, std::vector<Asset*>>;

// Several assets may share a name if their kinds differ; the first one added that the target
// accepts wins. A target without an accepts function takes the first of that name.
Asset* FindIn(const NameIndex& index, std::string_view name, const RefTarget& target) {
  auto it = index.find(std::string(name));
  if (it == index.end()) return nullptr;
  for (Asset* a : it->second)
    if (!target.accepts || target.accepts(a)) return a;
  return nullptr;
}

bool HasKind(const NameIndex& index, const std::string& name, const std::string& kind) {
  auto it = index.find(name);
  return it != index.end() &&
         std::any_of(it->second.begin(), it->second.end(), [&](const Asset* a) { return a->Kind() == kind; });
}

}  // namespace

Asset* AssetDb::Find(std::string_view name, const RefTarget& target) const { return FindIn(byName_, name, target); }

// The name must be set before this call: it is read once for the index, and a later SetName does
// not move the entry. The pointer must not be null.
Asset* AssetDb::Add(std::unique_ptr<Asset> a) {
  assets_.push_back(std::move(a));
  byName_[assets_.back()->Name()].push_back(assets_.back().get());
  return assets_.back().get();
}

namespace {

// Resolves asset names against this db plus the file being loaded.
class AssetResolver : public Resolver {
 public:
  // Holds a reference to the pending index, which is still empty here and fills as the file is
  // parsed, so both arguments must outlive the resolver.
  AssetResolver(const AssetDb& db, const NameIndex& pending) : db_(db), pending_(pending) {}
  Object* Resolve(const std::string& text, const RefTarget& target, std::string& error) override {
    if (target.kind != RefTarget::Kind::Asset) {
      error = "an asset cannot refer to the scene object '" + text + "'";
      return nullptr;
    }
    // The file's own assets come first, so a reference prefers a matching neighbour over one
    // loaded earlier.
    if (Asset* a = FindIn(pending_, text, target)) return a;
    if (Asset* a = db_.Find(text, target)) return a;
    error = "no " + target.typeName + " asset named '" + text + "'";
    return nullptr;
  }

 private:
  const AssetDb& db_;
  const NameIndex& pending_;
};

bool Within(const std::filesystem::path& p, const std::string& folder) {
  std::filesystem::path root = std::filesystem::absolute(folder).lexically_normal();
  // Compares whole path parts, not characters: "/a/assets2/x" is not within "/a/assets", because
  // "assets2" differs from "assets". The path must already be absolute and normalised.
  auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
  return r == root.end() || (std::next(r) == root.end() && r->empty());  // "dir/" ends in an empty part
}

}  // namespace

void AssetDb::AllowFolder(std::string folder) { allowed_.push_back(std::move(folder)); }

bool AssetDb::StaysInside(const std::string& file) const {
  if (file.empty() || std::filesystem::path(file).is_absolute()) return false;
  // Works on the text of the path alone, so "sub/../x.json" passes and "../x.json" fails unless an
  // allowed folder covers it. Links are checked separately in LoadFile.
  auto p = std::filesystem::absolute(std::filesystem::path(dir_) / file).lexically_normal();
  if (Within(p, dir_)) return true;
  for (const auto& a : allowed_)
    if (Within(p, a)) return true;
  return false;
}

bool AssetDb::InAllowedFolder(const std::string& path) const {
  for (const auto& a : allowed_)
    if (ResolvesInside(path, a)) return true;
  return false;
}

bool AssetDb::LoadFile(const std::string& file, std::vector<Diagnostic>& errors) {
  if (loaded_.count(file)) return true;
  std::string path = dir_.empty() ? file : dir_ + "/" + file;
  if (!dir_.empty() && !StaysInside(file)) {  // "../../dev/zero" and the like
    errors.push_back(
        {"",
         "the asset file \"" + file + "\" is outside the assets folder; name it relative to the folder, without \"..\"",
         0, 0, path});
    return false;
  }
  std::string target;
  if (!dir_.empty() && !ResolvesInside(path, dir_, &target) && !InAllowedFolder(path)) {
    errors.push_back(
        {"", "the asset file \"" + file + "\" is a link to " + target + ", outside the assets folder; it is not read",
         0, 0, path});
    return false;
  }
  JsonTreeFile doc;
  if (!doc.Load(path, errors, kMaxAssetFileBytes)) return false;
  std::vector<std::unique_ptr<Asset>> pending;
  NameIndex pendingByName;
  AssetResolver resolver(*this, pendingByName);
  ReadContext ctx(&resolver);
  JsonView root = doc.Root();
  // A wrong shape is reported through ctx rather than returned at once, so it gets the file path
  // attached below like the other errors.
  if (!root.IsObject() || !root.Has("assets") || !root.Get("assets").IsArray()) {
    ctx.Error("expected {\"assets\": [ ... ]}");
  } else {
    for (const auto& k : root.Keys())
      if (k != "assets") ctx.Error("unknown key '" + k + "'; an asset file holds only \"assets\"");
    JsonView list = root.Get("assets");
    for (size_t i = 0; i < list.Size(); ++i) {
      JsonView a = list.At(i);
      ReadContext::Scope s(ctx, "asset " + std::to_string(i));
      if (!a.IsObject() || !a.Has("kind") || !a.Get("kind").IsString() || !a.Has("name") || !a.Get("name").IsString()) {
        ctx.Error("expected an asset {\"kind\": ..., \"name\": ..., fields}");
        continue;
      }
      std::string kindName = a.Get("kind").AsString(), name = a.Get("name").AsString();
      ReadContext::Scope s2(ctx, "'" + name + "'");
      const AssetKind* kind = AssetKinds::Get().Find(kindName);
      if (!kind) {
        std::string all;
        for (const auto& n : AssetKinds::Get().Names()) all += (all.empty() ? "" : ", ") + n;
        ctx.Error("unknown asset kind '" + kindName + "'; expected one of " + all);
        continue;
      }
      // Checks this file and the store, per kind: a sprite and a sound may both be called "Tooth",
      // two sprites may not.
      if (HasKind(pendingByName, name, kindName) || HasKind(byName_, name, kindName)) {
        ctx.Error("a " + kindName + " asset named '" + name + "' already exists");
        continue;
      }
      auto asset = kind->create();
      asset->SetName(name);
      for (const auto& key : a.Keys()) {
        if (key == "kind" || key == "name") continue;
        const FieldInfo* f = nullptr;
        for (const auto& fi : kind->fields)
          if (fi.name == key) f = &fi;
        if (!f) {
          std::string all;
          for (const auto& fi : kind->fields) all += (all.empty() ? "" : ", ") + fi.name;
          ctx.Error("unknown field '" + key + "' of " + kindName + " assets; expected one of " + all);
          continue;
        }
        ReadContext::Scope s3(ctx, "field '" + key + "'");
        // The reader takes a void pointer and casts it back to Asset before going down to the
        // concrete type, so exactly an Asset pointer must be passed.
        f->read(static_cast<Asset*>(asset.get()), a.Get(key), ctx);
      }
      pendingByName[name].push_back(asset.get());
      pending.push_back(std::move(asset));
    }
  }
  // Runs once the whole file is parsed, so deferred work can find assets listed further down.
  ctx.RunDeferred();
  // Skipped after an error, so OnLoaded does not see half-read fields.
  if (!ctx.HasErrors())
    for (auto& a : pending) {
      ReadContext::Scope s(ctx, "'" + a->Name() + "'");
      a->OnLoaded(ctx);
    }
  for (Diagnostic d : ctx.Errors()) {
    d.file = path;
    errors.push_back(std::move(d));
  }
  // Checked again because OnLoaded may have reported errors; one bad asset then discards the whole
  // file.
  if (ctx.HasErrors()) return false;
  for (auto& a : pending) Add(std::move(a));
  // Recorded on success alone, so a failed file is read again on the next request.
  loaded_.insert(file);
  return true;
}

}  // namespace engine
