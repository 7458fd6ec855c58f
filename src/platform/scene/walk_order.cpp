/*
 * Works out a component's place in a depth-first walk of the scenes as a list of numbers, so that
 * comparing two lists gives their walk order. It climbs from the component to its root, collecting
 * indices, and reverses them at the end.
 */
#include "platform/scene/walk_order.h"

#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace engine {

// Lets the template in the header get the scenes while Engine is only forward-declared there.
std::vector<Scene*> LoadedScenesOf(Engine& e) { return e.LoadedScenes(); }

// Component 3 on the second child of root 2 in scene 0 collects 3, 0, 2, 2, 0 and becomes {0, 2,
// 2, 0, 3}. The same slot on the root gives {0, 2, 0, 3}, which sorts earlier. After false, the
// key's contents mean nothing.
bool WalkPosition(const Component& c, const std::vector<Scene*>& scenes, std::vector<size_t>& key) {
  if (!c.IsActiveAndEnabled()) return false;
  key.clear();
  const SceneObject* o = &c.Owner();
  const auto& own = o->Components();
  auto at = std::find_if(own.begin(), own.end(), [&c](const auto& p) { return p.get() == &c; });
  if (at == own.end()) return false;
  // An object's own components come before its children: after the path,
  // 0 and the component's index; a child's step in the path is its index + 1.
  key.push_back(size_t(at - own.begin()));
  key.push_back(0);
  for (; o->Parent(); o = o->Parent()) {
    if (!o->ActiveInHierarchy()) return false;
    const auto& siblings = o->Parent()->Children();
    auto it = std::find_if(siblings.begin(), siblings.end(), [o](const auto& p) { return p.get() == o; });
    if (it == siblings.end()) return false;
    key.push_back(size_t(it - siblings.begin()) + 1);
  }
  if (!o->ActiveInHierarchy() || !o->GetScene()) return false;
  auto rank = std::find(scenes.begin(), scenes.end(), o->GetScene());
  if (rank == scenes.end()) return false;
  const auto& roots = o->GetScene()->Roots();
  auto it = std::find_if(roots.begin(), roots.end(), [o](const auto& p) { return p.get() == o; });
  if (it == roots.end()) return false;
  key.push_back(size_t(it - roots.begin()));
  key.push_back(size_t(rank - scenes.begin()));
  std::reverse(key.begin(), key.end());
  return true;
}

}  // namespace engine
