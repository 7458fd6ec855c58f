// Resolves references written in data: "/A/B" (a scene object),
// "/A/B#Type" (a component), or a bare name (an asset).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/type_info.h"

namespace engine {

class SceneObject;
class AssetDb;

using RootList = std::vector<std::unique_ptr<SceneObject>>;

class PathResolver : public Resolver {
 public:
  PathResolver(std::vector<const RootList*> roots, const AssetDb* assets)
      : roots_(std::move(roots)), assets_(assets) {}
  Object* Resolve(const std::string& text, const RefTarget& target, std::string& error) override;
  // The object at "/A/B", or null with `error` set (missing or ambiguous).
  SceneObject* FindObject(const std::string& path, std::string& error) const;

 private:
  std::vector<const RootList*> roots_;
  const AssetDb* assets_;
};

}  // namespace engine
