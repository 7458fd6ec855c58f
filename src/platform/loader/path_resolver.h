// Resolves references written in data: "/A/B" (a scene object),
// "/A/B#Type" (a component), or a bare name (an asset). Long sibling lists
// are indexed by name on first use, so resolving every reference of a big
// scene costs time in proportion to the references; the index assumes the
// objects already searched are neither renamed nor removed while the
// resolver is in use (a load, or one command).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/reflect/type_info.h"

namespace engine {

class SceneObject;
class AssetDb;

using RootList = std::vector<std::unique_ptr<SceneObject>>;

class PathResolver : public Resolver {
 public:
  PathResolver(std::vector<const RootList*> roots, const AssetDb* assets) : roots_(std::move(roots)), assets_(assets) {}
  Object* Resolve(const std::string& text, const RefTarget& target, std::string& error) override;
  // The object at "/A/B", or null with `error` set (missing or ambiguous).
  SceneObject* FindObject(std::string_view path, std::string& error) const;

 private:
  struct Match {
    SceneObject* first = nullptr;
    int count = 0;
  };
  // Lists this short are scanned; longer ones go through an index.
  static constexpr size_t kScanUpTo = 8;
  struct ListIndex {
    size_t size = 0;
    std::unordered_map<std::string_view, Match> byName;
  };
  Match Lookup(const RootList& list, std::string_view name) const;

  std::vector<const RootList*> roots_;
  const AssetDb* assets_;
  mutable std::unordered_map<const RootList*, ListIndex> index_;
};

}  // namespace engine
