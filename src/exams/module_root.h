// Layout helpers of the examination components. They sit two levels below
// their module root (root → panel → component's object); closing a module
// deactivates that root.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace game {

// The scene object two levels above `c`'s own object; a scene laid out
// without them is a data error, reported through the callback guard.
inline engine::SceneObject& ModuleRootOf(const engine::Component& c) {
  engine::SceneObject* parent = c.Owner().Parent();
  engine::SceneObject* root = parent ? parent->Parent() : nullptr;
  if (!root) throw engine::MissingReference("no module root two levels above " + c.Owner().Path());
  return *root;
}

}  // namespace game

namespace game {

// A child the scene layout must provide (the dropper's drop, the second
// dropper's hint); a missing one is reported naming the object and index.
inline engine::SceneObject& ChildOf(const engine::SceneObject& o, size_t index) {
  if (index >= o.ChildCount()) throw engine::MissingReference(o.Path() + " has no child " + std::to_string(index));
  return *o.Child(index);
}

}  // namespace game
