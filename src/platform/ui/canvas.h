// The root of a UI hierarchy. An overlay canvas maps world units to screen
// pixels: its root sits at the screen centre (640, 360) with size
// 1280 x 720 and scale 1. A camera canvas is drawn by `worldCamera`: its root
// stands `planeDistance` in front of the camera, scaled so that the screen
// shows exactly its 1280 x 720 rectangle. Without a camera it behaves as an
// overlay canvas.
//
// Drawing order: camera canvases (by camera depth) under overlay canvases,
// then `sortingOrder`, then creation order; within a canvas, the hierarchy
// depth first (later is on top). A canvas inside another canvas draws as part
// of it; disabling it hides its part.
#pragma once
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace engine {

enum class CanvasRenderMode { Overlay = 0, Camera = 1 };

class Canvas : public Component {
  ENGINE_COMPONENT(Canvas, Component)
 public:
  static void Reflect(TypeBuilder<Canvas>& b);

  CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  int sortingOrder = 0;

  void OnEnable() override;
  void OnDisable() override;

  // The camera that draws this canvas; null when it draws as an overlay.
  Camera* DrawingCamera() const;
  // Moves the root where its mode puts it. The UI system calls it before
  // pointer dispatch and before drawing.
  void Place();
  // The ray through a screen point in this canvas's world: straight along +z
  // for an overlay canvas, the camera's ray otherwise.
  Ray ScreenRay(Vec2 screen) const;
  // Screen position of a world point on this canvas; z is the distance in
  // front of the camera (1 for overlay canvases).
  Vec3 WorldToScreen(Vec3 world) const;
  // The whole screen in the root's own coordinates, as last placed: wider
  // than the 1280 x 720 layout where a safe area shrinks it
  // (RectTransform::bleed reaches out to it).
  Vec2 ScreenMin() const { return screenMin_; }
  Vec2 ScreenMax() const { return screenMax_; }
  // The outermost enabled canvas at or above `o`, the one whose mode counts.
  static Canvas* RootOf(const SceneObject& o);
  // Remembered until the hierarchy changes (SceneObject::HierarchyEpoch).
  bool IsRoot() const;

 private:
  mutable uint64_t rootEpoch_ = 0;  // 0: never looked
  mutable bool isRoot_ = false;
  Vec2 screenMin_{-640, -360}, screenMax_{640, 360};  // the layout until placed
};

}  // namespace engine
