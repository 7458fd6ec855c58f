/*
 * Holds the root objects of a scene and resolves slash-separated paths through them. Roots are
 * owned here by unique_ptr: AddRoot takes an object over and links it to the scene, and DetachRoot
 * hands that ownership back to the caller.
 */
#include "platform/scene/scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

SceneObject* Scene::FindByPath(std::string_view path) const {
  // Only absolute paths are accepted; an empty or relative one gives null.
  if (path.empty() || path[0] != '/') return nullptr;
  const std::vector<std::unique_ptr<SceneObject>>* list = &roots_;
  SceneObject* found = nullptr;
  size_t pos = 1;
  while (pos <= path.size()) {
    // For "/A/B" the first pass takes "A" and moves pos to 3, the second takes "B" among A's
    // children and moves pos to 5, past the size of 4, which ends the loop.
    size_t end = path.find('/', pos);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(pos, end - pos);
    found = nullptr;
    for (const auto& o : *list)
      if (o->Name() == part) {
        found = o.get();
        break;
      }
    if (!found) return nullptr;
    list = &found->Children();
    pos = end + 1;
  }
  return found;
}

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> o) {
  SceneObject* raw = o.get();
  raw->parent_ = nullptr;
  raw->scene_ = this;
  roots_.push_back(std::move(o));
  return raw;
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject* o) {
  if (!roots_.empty() && roots_.back().get() == o) {  // the common case at teardown
    auto out = std::move(roots_.back());
    roots_.pop_back();
    return out;
  }
  auto it = std::find_if(roots_.begin(), roots_.end(), [o](const auto& p) { return p.get() == o; });
  if (it == roots_.end()) return nullptr;
  auto out = std::move(*it);
  // erase keeps the remaining roots in order, which SceneObject::SiblingIndex() reports.
  roots_.erase(it);
  return out;
}

}  // namespace engine
