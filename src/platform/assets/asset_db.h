// The engine's assets, by name. Asset files hold
//   {"assets": [{"kind": "sprite", "name": "Tooth", ...fields}, ...]}
// and are loaded once per engine; assets live as long as the engine.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/reflect/field_traits.h"
#include "platform/reflect/ref_traits.h"
#include "platform/reflect/type_info.h"

namespace engine {

struct AssetKind {
  std::string kind;
  std::function<std::unique_ptr<Asset>()> create;
  std::vector<FieldInfo> fields;
};

class AssetKinds {
 public:
  static AssetKinds& Get();
  const AssetKind* Find(std::string_view kind) const;
  template <class T>
  void Register();
  std::vector<std::string> Names() const;

 private:
  std::vector<std::unique_ptr<AssetKind>> kinds_;
};

template <class T>
class AssetBuilder {
 public:
  explicit AssetBuilder(AssetKind& k) : k_(k) {}
  template <class V, class C>
  AssetBuilder& Field(std::string name, V C::*m) {
    k_.fields.push_back(
        MakeFieldInfo(std::move(name), m, [](void* p) -> C* { return static_cast<T*>(static_cast<Asset*>(p)); }));
    return *this;
  }

 private:
  AssetKind& k_;
};

template <class T>
void AssetKinds::Register() {
  if (Find(T::kAssetKind)) return;
  auto k = std::make_unique<AssetKind>();
  k->kind = std::string(T::kAssetKind);
  k->create = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
  AssetBuilder<T> b(*k);
  T::Reflect(b);
  kinds_.push_back(std::move(k));
}

class AssetDb {
 public:
  explicit AssetDb(std::string assetsDir) : dir_(std::move(assetsDir)) {}
  const std::string& Dir() const { return dir_; }

  // Loads `file` (relative to the assets folder) unless already loaded.
  // Nothing is added when the file has errors. The file must lie inside
  // the assets folder (or a folder allowed below), also once links are
  // followed, a regular file of at most kMaxAssetFileBytes.
  bool LoadFile(const std::string& file, std::vector<Diagnostic>& errors);
  Asset* Find(std::string_view name, const RefTarget& target) const;
  template <class T>
  T* Find(std::string_view name) const {
    return static_cast<T*>(Find(name, RefTargetOf<T>()));
  }
  Asset* Add(std::unique_ptr<Asset> a);
  // A further folder that asset file names may lead into (tests keep their
  // own asset files next to them).
  void AllowFolder(std::string folder);
  const std::vector<std::unique_ptr<Asset>>& All() const { return assets_; }

 private:
  bool StaysInside(const std::string& file) const;
  bool InAllowedFolder(const std::string& path) const;
  std::string dir_;
  std::vector<std::string> allowed_;
  std::vector<std::unique_ptr<Asset>> assets_;
  // The same assets by name (the first one named first), so finding one and
  // checking a new file's names for duplicates take no walk over all.
  std::unordered_map<std::string, std::vector<Asset*>> byName_;
  std::set<std::string> loaded_;
};

}  // namespace engine
