#include "platform/assets/asset_db.h"

#include <algorithm>
#include <filesystem>

#include "platform/loader/json_tree_file.h"

namespace engine {

AssetKinds& AssetKinds::Get() {
  static AssetKinds* k = new AssetKinds();
  return *k;
}

const AssetKind* AssetKinds::Find(std::string_view kind) const {
  for (const auto& k : kinds_)
    if (k->kind == kind) return k.get();
  return nullptr;
}

std::vector<std::string> AssetKinds::Names() const {
  std::vector<std::string> out;
  for (const auto& k : kinds_) out.push_back(k->kind);
  return out;
}

Asset* AssetDb::Find(std::string_view name, const RefTarget& target) const {
  for (const auto& a : assets_)
    if (a->Name() == name && (!target.accepts || target.accepts(a.get()))) return a.get();
  return nullptr;
}

Asset* AssetDb::Add(std::unique_ptr<Asset> a) {
  assets_.push_back(std::move(a));
  return assets_.back().get();
}

namespace {

// Resolves asset names against this db plus the file being loaded.
class AssetResolver : public Resolver {
 public:
  AssetResolver(const AssetDb& db, const std::vector<std::unique_ptr<Asset>>& pending) : db_(db), pending_(pending) {}
  Object* Resolve(const std::string& text, const RefTarget& target, std::string& error) override {
    if (target.kind != RefTarget::Kind::Asset) {
      error = "an asset cannot refer to the scene object '" + text + "'";
      return nullptr;
    }
    for (const auto& a : pending_)
      if (a->Name() == text && target.accepts(a.get())) return a.get();
    if (Asset* a = db_.Find(text, target)) return a;
    error = "no " + target.typeName + " asset named '" + text + "'";
    return nullptr;
  }

 private:
  const AssetDb& db_;
  const std::vector<std::unique_ptr<Asset>>& pending_;
};

bool Within(const std::filesystem::path& p, const std::string& folder) {
  std::filesystem::path root = std::filesystem::absolute(folder).lexically_normal();
  auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
  return r == root.end() || (std::next(r) == root.end() && r->empty());  // "dir/" ends in an empty part
}

}  // namespace

void AssetDb::AllowFolder(std::string folder) { allowed_.push_back(std::move(folder)); }

bool AssetDb::StaysInside(const std::string& file) const {
  if (file.empty() || std::filesystem::path(file).is_absolute()) return false;
  auto p = std::filesystem::absolute(std::filesystem::path(dir_) / file).lexically_normal();
  if (Within(p, dir_)) return true;
  for (const auto& a : allowed_)
    if (Within(p, a)) return true;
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
  JsonTreeFile doc;
  if (!doc.Load(path, errors, kMaxAssetFileBytes)) return false;
  std::vector<std::unique_ptr<Asset>> pending;
  AssetResolver resolver(*this, pending);
  ReadContext ctx(&resolver);
  JsonView root = doc.Root();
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
      bool dup = false;
      for (const auto& p : pending) dup |= p->Name() == name && p->Kind() == kindName;
      for (const auto& p : assets_) dup |= p->Name() == name && p->Kind() == kindName;
      if (dup) {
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
        f->read(static_cast<Asset*>(asset.get()), a.Get(key), ctx);
      }
      pending.push_back(std::move(asset));
    }
  }
  ctx.RunDeferred();
  if (!ctx.HasErrors())
    for (auto& a : pending) {
      ReadContext::Scope s(ctx, "'" + a->Name() + "'");
      a->OnLoaded(ctx);
    }
  for (Diagnostic d : ctx.Errors()) {
    d.file = path;
    errors.push_back(std::move(d));
  }
  if (ctx.HasErrors()) return false;
  for (auto& a : pending) assets_.push_back(std::move(a));
  loaded_.insert(file);
  return true;
}

}  // namespace engine
