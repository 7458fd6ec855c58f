// Lists of live components in the order a walk of the loaded scenes would
// meet them (scene rank, then sibling indices from the root, then the
// component's place on its object), without walking every object: a pass
// that needs a handful of components of one kind each frame keeps them in a
// LiveComponents list by enable/disable and sorts that short list.
#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;
class Scene;

// Where a walk of `scenes` (depth first, skipping inactive objects) would
// meet the component, or false when it would not: the component disabled,
// its object or an ancestor inactive, or not under a root of one of the
// scenes (being built, or already taken out).
bool WalkPosition(const Component& c, const std::vector<Scene*>& scenes, std::vector<size_t>& key);

// The components of one kind that are enabled and on active objects, kept
// by their own OnEnable / OnDisable / destructor.
template <class T>
class LiveComponents {
 public:
  void Add(T* c) {
    if (std::find(list_.begin(), list_.end(), c) == list_.end()) list_.push_back(c);
  }
  void Remove(T* c) { std::erase(list_, c); }
  const std::vector<T*>& All() const { return list_; }
  // Those the loaded scenes of `e` hold, in walk order.
  std::vector<T*> InWalkOrder(Engine& e) const;

 private:
  std::vector<T*> list_;
};

std::vector<Scene*> LoadedScenesOf(Engine& e);

template <class T>
std::vector<T*> LiveComponents<T>::InWalkOrder(Engine& e) const {
  std::vector<T*> out;
  if (list_.empty()) return out;
  const std::vector<Scene*> scenes = LoadedScenesOf(e);
  std::vector<std::pair<std::vector<size_t>, T*>> found;
  std::vector<size_t> key;
  for (T* c : list_)
    if (WalkPosition(*c, scenes, key)) found.emplace_back(key, c);
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.reserve(found.size());
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

}  // namespace engine
