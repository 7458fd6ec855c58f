// Small builders for 3D test worlds.
#pragma once
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace testing_support {

// A new object at `center` carrying a box collider of `size`.
inline engine::BoxCollider* AddBox(engine::Engine& e, const std::string& name, engine::Vec3 center, engine::Vec3 size) {
  engine::SceneObject* o = e.CreateObject(name);
  o->GetTransform().SetPosition(center);
  auto* b = o->AddComponent<engine::BoxCollider>();
  b->size = size;
  return b;
}

}  // namespace testing_support
