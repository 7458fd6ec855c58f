/*
 * Slides the picture along one axis per frame while a button is held. Pointer_Down stores the
 * button, Update picks the direction from its name and moves the tracked x or y, and Pointer_Up
 * ends the movement by emptying the reference.
 */
#include "exams/x_ray.h"

#include <string>

#include "platform/anim/animator.h"
#include "platform/core/float_text.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace engine;

void xRay::Reflect(TypeBuilder<xRay>& b) {
  b.Field("xImage", &xRay::xImage)
      .Field("speed", &xRay::speed)
      .Handler("Pointer_Down", &xRay::Pointer_Down)
      .Handler("Pointer_Up", &xRay::Pointer_Up);
}

void xRay::Start() {
  // Seeds the tracked coordinates; left at 0, the first step would make the picture jump.
  Vec3 p = xImage->GetTransform().Position();
  y = p.y;
  x = p.x;
}

void xRay::Pointer_Down(SceneObject* a) { obj.Reset(a); }

void xRay::Pointer_Up() {
  // The animation controller is optional on this object.
  if (Animator* a = Owner().GetComponent<Animator>()) a->SetEnabled(false);
  obj.Reset();
}

void xRay::Update() {
  SceneObject* held = obj.Get();
  if (!held) return;
  const std::string& name = held->Name();
  float step = GetEngine().GetTime().DeltaTime() * float(speed);
  Transform& picture = xImage->GetTransform();
  // The limit is tested before the step, so the last one may pass it: from 299.9, a step of 0.2
  // ends at 300.1.
  if (name == "isRight" && y < kMaxY) {
    Log::Info("isRight");
    y += step;
    Vec3 p = picture.Position();
    picture.SetPosition({p.x, y, p.z});
  } else if (name == "isLeft" && y > kMinY) {
    Log::Info("isLeft");
    y -= step;
    Vec3 p = picture.Position();
    picture.SetPosition({p.x, y, p.z});
  } else if (name == "isUp" && x < kMaxX) {
    Log::Info("isUp  " + ShortestFloatText(x));
    x += step;
    Vec3 p = picture.Position();
    picture.SetPosition({x, p.y, p.z});
  } else if (name == "isDown" && x > kMinX) {
    Log::Info("isDown");
    x -= step;
    Vec3 p = picture.Position();
    picture.SetPosition({x, p.y, p.z});
  }
}
