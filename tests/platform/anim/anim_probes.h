// Components and a system that record what the animation facility does to
// them, for the animation tests.
#pragma once
#include <string>
#include <vector>
#include "support/test_types.h"

#include "platform/anim/animator.h"
#include "platform/anim/animator_ik.h"
#include "platform/anim/state_machine_behaviour.h"
#include "platform/core/system.h"
#include "platform/reflect/builder.h"
#include "platform/reflect/event.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace anim_test {

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

inline std::string FrameTag(engine::Component& c) { return "@" + std::to_string(c.GetEngine().GetTime().FrameCount()); }

// An image-like component: a colour and a fill amount, known to clips only
// through reflection.
class Tint : public engine::Component {
  ENGINE_COMPONENT(Tint, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Tint>& b) {
    b.Field("color", &Tint::color).Field("fillAmount", &Tint::fillAmount);
  }
  engine::Color color;
  float fillAmount = 1;
};

// Handlers that clip events call.
class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Receiver>& b) {
    b.Handler("Hit", &Receiver::Hit)
        .Handler("Number", &Receiver::Number)
        .Handler("Amount", &Receiver::Amount)
        .Handler("Word", &Receiver::Word);
  }
  void Hit() { Calls().push_back("Hit" + FrameTag(*this)); }
  void Number(int n) { Calls().push_back("Number " + std::to_string(n)); }
  void Amount(float f) { Calls().push_back("Amount " + std::to_string(f).substr(0, 3)); }
  void Word(std::string s) { Calls().push_back("Word " + s); }
};

class StageListener : public engine::StateMachineBehaviour {
  ENGINE_COMPONENT(StageListener, engine::StateMachineBehaviour)
 public:
  static void Reflect(engine::TypeBuilder<StageListener>& b) { b.Field("label", &StageListener::label); }
  std::string label;
  void OnStateEnter() override { Calls().push_back(label + " enter " + Current()); }
  void OnStateExit() override { Calls().push_back(label + " exit"); }

 private:
  std::string Current() { return GetComponent<engine::Animator>()->CurrentStateName(); }
};

// Holds the left hand at `target` while `hold` is set.
class HandSetter : public engine::Component, public engine::AnimatorIkListener {
  ENGINE_COMPONENT(HandSetter, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<HandSetter>& b) {
    b.Field("target", &HandSetter::target).Field("hold", &HandSetter::hold);
  }
  engine::Ref<engine::SceneObject> target;
  bool hold = true;
  void OnAnimatorIK(int layer) override {
    Calls().push_back("ik " + std::to_string(layer));
    if (!hold) return;
    auto* a = GetComponent<engine::Animator>();
    a->SetIKPosition(engine::AvatarIKGoal::LeftHand, target->GetTransform().Position());
    a->SetIKRotation(engine::AvatarIKGoal::LeftHand, target->GetTransform().Rotation());
    a->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1);
    a->SetIKRotationWeight(engine::AvatarIKGoal::LeftHand, 2);  // clamped to 1
  }
};

// A button of sorts: scene data lists what pressing it calls.
class Pusher : public engine::Component {
  ENGINE_COMPONENT(Pusher, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Pusher>& b) { b.Field("onPress", &Pusher::onPress); }
  engine::Event onPress;
  void Press() { onPress.Invoke(); }
};

// Stands where the tweens run in the frame.
class TweenSlot : public engine::System {
 public:
  explicit TweenSlot(engine::Engine&) {}
  static bool& Recording() {
    static bool on = false;
    return on;
  }
  void OnAnimate() override {
    if (Recording()) Calls().push_back("tweens");
  }
};

TEST_COMPONENT_TYPES(Tint, Receiver, StageListener, HandSetter, Pusher);

}  // namespace anim_test
