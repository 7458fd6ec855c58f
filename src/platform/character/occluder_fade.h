// Keeps a character in sight of its camera: whatever is drawn between the
// camera (this component's object) and the target (a door frame's lintel,
// a gate's sign, a wall, another person) fades to `fadedAlpha` while it
// stands there, and comes back once the line is clear. Lines go from the
// camera to points `lookHeights` above the target's feet, stopping
// `clearance` short of each, so what touches the target (the floor under
// it) never fades; `lineRadius` makes them thick. A thing fades as a whole (every renderer of a model, a
// wall with its trim) through its renderers' own material instances, so
// shared materials stay as they were. Late update: put it after the
// FollowCamera on the same object, so it looks from where the camera went.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace engine {

class Material;
class MeshRenderer;
class ModelPartRenderer;
class Renderer;
class SceneObject;

class OccluderFade : public Component {
  ENGINE_COMPONENT(OccluderFade, Component)
 public:
  static void Reflect(TypeBuilder<OccluderFade>& b);

  Ref<Transform> target;
  std::vector<float> lookHeights{0.5f, 1.0f, 1.6f};  // above the target's feet
  float clearance = 0.4f;                            // metres short of each point
  // How thick the lines are: boxes within this of a line count as across
  // it, so what only grazes the line (a wall the camera looks past at the
  // target's shoulder) fades too. 0: thin lines.
  float lineRadius = 0;
  float fadedAlpha = 0.3f;
  float fadeSpeed = 4;  // alpha a second, both ways; 0 or below: at once

  // Things faded now (or coming back), and how far.
  size_t FadedCount() const { return faded_.size(); }
  float AlphaOf(const SceneObject& whole) const;  // 1 when it is not faded

  void LateUpdate() override;
  void OnDisable() override;  // everything back as it was

 private:
  struct Drawn {
    Ref<Renderer> renderer;
    Ref<Material> shared;  // what it drew before; none when it had its own instance
    float alpha = 1;       // its own alpha before the fade
  };
  struct Faded {
    Ref<SceneObject> whole;
    std::vector<Drawn> drawn;
    float alpha = 1;
    bool hit = false;
  };
  // A live renderer as last looked at, side by side with the render
  // settings' list: its world box is worked out again only when it moved
  // (its world values changed) or what it draws did, so a school standing
  // still costs a comparison a renderer a frame, not eight turns into the
  // world; what stands well away from every line is looked at only every
  // few frames.
  struct Seen {
    const Renderer* renderer = nullptr;
    ObjectId id;
    const MeshRenderer* mesh = nullptr;       // one of these two, or neither
    const ModelPartRenderer* part = nullptr;  // (nothing to draw)
    const void* shape = nullptr;              // a part's mesh
    uint64_t shapeVersion = 0;                // its version, or a built-in mesh's kind
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Bounds local, world;
    bool drawn = false;  // it has a box
    bool looked = false;
    bool target = false;  // part of the target
    int rest = 0;         // frames before it is looked at again (far from every line)
  };
  void LookAgain(const std::vector<Renderer*>& live, const Bounds& reach, const SceneObject& target);
  Faded& BeginFade(SceneObject& whole);
  static void Apply(Faded& f);
  static void Restore(Faded& f);
  std::vector<Faded> faded_;
  std::vector<Seen> seen_;
};

}  // namespace engine
