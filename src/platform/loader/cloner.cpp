// Copying a template object: components and configured values are copied
// field by field (what the data could configure, not run-time state), then
// references into the template's hierarchy are pointed into the copy.
#include <unordered_map>

#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace engine {

// Copies a hierarchy in two passes joined by map_, which links each original object and component
// to its copy. Copy must finish the whole tree before Remap runs, because a field may refer to
// something copied later.
class Cloner {
 public:
  explicit Cloner(Engine& e) : engine_(e) {}

  std::unique_ptr<SceneObject> Copy(const SceneObject& src, Scene* scene) {
    auto dst = std::make_unique<SceneObject>(src.name_);
    dst->tag_ = src.tag_;
    dst->layer_ = src.layer_;
    dst->activeSelf_ = src.activeSelf_;
    dst->scene_ = scene;
    map_[&src] = dst.get();
    for (size_t i = 0; i < src.components_.size(); ++i) {
      const Component& c = *src.components_[i];
      const TypeInfo& type = c.GetType();
      std::unique_ptr<Component> copy = type.create ? type.create() : nullptr;
      // A component that cannot be created is logged and left out; the rest of the object is still
      // copied.
      if (!copy) {
        Log::Error("Instantiate: " + std::string(type.name) + " on " + src.Path() + " cannot be copied");
        continue;
      }
      copy->owner_ = dst.get();
      copy->enabled_ = c.enabled_;
      type.ForEachField(
          [&](const FieldInfo& f) { f.copy(static_cast<const Component*>(&c), static_cast<Component*>(copy.get())); });
      map_[&c] = copy.get();
      // A new SceneObject already has a component in slot 0, so the first copy replaces it;
      // appending would leave two.
      if (i == 0) {
        copy->order_ = engine_.NextCreationOrder();
        dst->components_.front() = std::move(copy);
      } else {
        copy->order_ = engine_.NextCreationOrder();
        dst->components_.push_back(std::move(copy));
      }
    }
    for (const auto& child : src.children_) {
      auto c = Copy(*child, scene);
      c->parent_ = dst.get();
      c->GetTransform().Changed();  // its world values were those of a root
      dst->children_.push_back(std::move(c));
    }
    return dst;
  }

  void Remap(SceneObject& o) {
    RemapFn fn = [this](Object* old) -> Object* {
      auto it = map_.find(old);
      // Null means the target has no copy, as with an object outside the template's hierarchy.
      return it == map_.end() ? nullptr : it->second;
    };
    for (const auto& c : o.components_)
      c->GetType().ForEachField([&](const FieldInfo& f) { f.remap(static_cast<Component*>(c.get()), fn); });
    for (const auto& child : o.children_) Remap(*child);
  }

 private:
  Engine& engine_;
  std::unordered_map<const Object*, Object*> map_;
};

SceneObject* Engine::Instantiate(const SceneObject& original, SceneObject* parent) {
  Scene* scene = parent ? parent->GetScene() : scenes_->ActiveScene();
  if (!scene) scene = persistent_.get();
  Cloner cloner(*this);
  // A copy without a parent becomes a root, so its local values alone would lose what the
  // original's parents added. An original at local x 2 under an unrotated, unscaled parent at x 10
  // must land at 12.
  Vec3 worldPos = original.GetTransform().Position();
  Quat worldRot = original.GetTransform().Rotation();
  auto copy = cloner.Copy(original, scene);
  cloner.Remap(*copy);
  // Kept because the unique_ptr is moved into the scene below.
  SceneObject* raw = copy.get();
  bool active = raw->activeSelf_;
  raw->activeSelf_ = false;  // attach first, then activate once
  scene->AddRoot(std::move(copy));
  if (parent) {
    raw->SetParent(parent, false);
  } else {
    raw->GetTransform().SetPosition(worldPos);
    raw->GetTransform().SetRotation(worldRot);
  }
  // Comes last so that whatever activation triggers finds references remapped and the copy in
  // place. An inactive template yields an inactive copy.
  raw->SetActive(active);
  return raw;
}

}  // namespace engine
