// A camera: looks along its forward (+z) axis, y up. Screen points are in
// reference pixels (1280 x 720), origin bottom left.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/slot_list.h"
#include "platform/scene/component.h"

namespace engine {

// What a camera draws behind the world: the skybox (its background colour
// when the scene has none), its background colour, or nothing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
  ENGINE_COMPONENT(Camera, Component)
 public:
  static void Reflect(TypeBuilder<Camera>& b);
  Camera();
  ~Camera() override;

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float depth = 0;  // cameras draw in rising depth
  // The part of the screen the camera draws into, as fractions of the
  // screen (origin bottom left); the whole screen by default.
  Vec2 viewportOrigin{0, 0};
  Vec2 viewportSize{1, 1};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;

  // x, y in screen pixels; z the distance in front of the camera (negative
  // behind it).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  // Point at distance z in front of the camera under a screen point.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  // The camera tagged "MainCamera" that is enabled, else the first enabled
  // camera, else null.
  static Camera* Main(Engine& e);
  // Enabled cameras in drawing order (depth, then scene order: the active
  // scene's, then the persistent objects', each depth first). Found from
  // the cameras that exist, not by walking the scenes.
  static std::vector<Camera*> AllEnabled(Engine& e);

 private:
  uint32_t liveSlot_ = kNoSlot;  // in the list of every camera
};

}  // namespace engine
