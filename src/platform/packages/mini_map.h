// A top-down map of the world centred on a target object: the front end
// draws `worldSize` units across around Center(), turned with the target
// when `rotateWithTarget` is set.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace engine {

class MiniMap : public Component {
  ENGINE_COMPONENT(MiniMap, Component)
 public:
  static void Reflect(TypeBuilder<MiniMap>& b);
  ~MiniMap() override;
  void OnEnable() override;
  void OnDisable() override;
  // The enabled maps of the loaded scenes in scene order, found from the
  // maps kept by enable/disable, not by walking the scenes.
  static std::vector<MiniMap*> AllEnabled(Engine& e);

  Ref<SceneObject> target;
  float worldSize = 100;
  bool rotateWithTarget = false;

  void SetTarget(SceneObject* o) { target.Reset(o); }
  SceneObject* GetTarget() const { return target.Get(); }
  // The target's world position; the map's own without a target.
  Vec3 Center() const;
  // Degrees the map is turned: the target's yaw when it turns with it.
  float Rotation() const;
  // Where a world point shows on the map, seen from above: x to the right,
  // y up, in map radii (the map's rim is at length 1, `worldSize` / 2 away
  // from Center()). A map that turns with its target keeps the target's
  // heading up.
  Vec2 ToMap(Vec3 world) const;
  // The on-map direction (a unit vector, x right, y up) of a heading given
  // as a world yaw in degrees.
  Vec2 HeadingOnMap(float yawDegrees) const;
};

}  // namespace engine
