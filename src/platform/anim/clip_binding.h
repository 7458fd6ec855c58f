// A clip's curves bound to the objects and properties of one animated
// object, resolved once and then written every frame.
#pragma once
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/object.h"

namespace engine {

class Component;
class SceneObject;

class ClipBinding {
 public:
  // Resolves every curve of `clip` against `root` and its descendants; a
  // curve whose object or component is missing logs one error and is left out.
  ClipBinding(const AnimationClip& clip, SceneObject& root);

  // Writes every bound property at clip time `time` (seconds). Below a
  // `weight` of 1 each property moves only that share of the way from its
  // present value to the curve's (rotations turn along the shorter arc), so
  // clips written one after another with running weights blend.
  void Apply(float time, float weight = 1);
  size_t TargetCount() const { return targets_.size(); }

 private:
  // One property written by up to four curves (x, y, z, w of a vector, say).
  struct Target {
    CurveTarget kind;
    Ref<SceneObject> object;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    int floats = 1;
    std::array<const ClipCurve*, 4> curves{};
    // The Euler angles last written: rotations read back from a quaternion
    // may come out as another triple, so the written one is kept.
    Vec3 lastEuler;
    bool hasLastEuler = false;
  };
  void ApplyTarget(Target& t, float time, float weight);
  std::vector<Target> targets_;
};

// The bindings of the clips one animated object has played, by clip.
class BindingCache {
 public:
  ClipBinding& For(const AnimationClip& clip, SceneObject& root);
  void Clear() { bindings_.clear(); }

 private:
  std::unordered_map<const AnimationClip*, std::unique_ptr<ClipBinding>> bindings_;
};

}  // namespace engine
