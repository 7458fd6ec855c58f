// The X-ray picture, moved by four held direction buttons at a constant
// speed until it reaches a limit. The buttons are told apart by their names.
#pragma once
#include "platform/reflect/builder.h"

class xRay : public engine::Component {
  ENGINE_COMPONENT(xRay, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<xRay>& b);
  engine::Ref<engine::SceneObject> xImage;  // the picture that moves
  int speed = 10;                           // world units per second of game time
  engine::Ref<engine::SceneObject> obj;     // the button being held, empty when none
  float x = 0, y = 0;                       // the picture's tracked world position

  // "isRight"/"isLeft" move along the world y axis, "isUp"/"isDown" along x.
  static constexpr float kMinY = 0, kMaxY = 300, kMinX = 400, kMaxX = 1500;

  void Start() override;
  void Update() override;
  void Pointer_Down(engine::SceneObject* a);
  void Pointer_Up();
};
