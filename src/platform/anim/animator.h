// Plays an animator controller on its object: parameters, the current
// state's clip, transitions, state behaviours and the IK goals.
#pragma once
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_system.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/animator_ik.h"
#include "platform/anim/clip_binding.h"
#include "platform/anim/clip_playback.h"
#include "platform/reflect/builder.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

class Animator : public Component, public AnimationDriven {
  ENGINE_COMPONENT(Animator, Component)
 public:
  static void Reflect(TypeBuilder<Animator>& b);

  Ref<AnimatorController> controller;
  float speed = 1;  // below 0 counts as 0
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // The parts of each arm for the hand goals, as paths from this object:
  // shoulder, elbow, hand. Empty: the goal only records where the hand
  // should be.
  std::vector<std::string> leftArm, rightArm;

  void OnEnable() override;
  void OnDisable() override;

  // Parameters. A name the controller lacks, or of another type, logs one
  // error per name and changes nothing.
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // For scene data, whose calls take one argument.
  void SetBoolTrue(std::string_view name) { SetBool(name, true); }
  void SetBoolFalse(std::string_view name) { SetBool(name, false); }
  bool GetBool(std::string_view name) const;  // also reads triggers
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;

  // Switches to the state (from its start) in the next animation pass.
  void Play(std::string_view stateName);

  // "" before the first animation pass.
  std::string CurrentStateName() const;
  bool IsInState(std::string_view stateName) const { return !stateName.empty() && CurrentStateName() == stateName; }
  // Time in the current state over its clip's length; grows past 1.
  double NormalizedTime() const { return playback_.NormalizedTime(); }

  // IK goals, set by listeners in the IK pass and kept until the next one.
  void SetIKPosition(AvatarIKGoal goal, Vec3 position) { Goal(goal).position = position; }
  void SetIKRotation(AvatarIKGoal goal, Quat rotation) { Goal(goal).rotation = rotation; }
  void SetIKPositionWeight(AvatarIKGoal goal, float w) { Goal(goal).positionWeight = Clamp01(w); }
  void SetIKRotationWeight(AvatarIKGoal goal, float w) { Goal(goal).rotationWeight = Clamp01(w); }
  Vec3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
  Quat GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
  const IkGoal& GetIKGoal(AvatarIKGoal goal) const { return Goal(goal); }

  // Called by the systems.
  void AnimationStep(const Time& time) override;
  void BeginIkPass();
  // Turns the arm parts so each hand reaches its goal, by the goal's
  // position weight.
  void SolveArms();

 private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  const AnimatorController* Controller();
  Value* Param(std::string_view name, AnimatorParameterType type, const char* what);
  const Value* ReadParam(std::string_view name, AnimatorParameterType type, const char* what) const;
  void Warn(std::string_view name, const std::string& message) const;
  bool EnterState(int index);
  void NotifyBehaviours(const std::string& state, bool enter);
  int ChooseTransition(const AnimatorController& c) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool Running(const AnimatorController* c) const;
  // Writes state `index`'s pose at `time` seconds into it, as `weight` of
  // the blend so far (`total` sums the weights written).
  void WriteState(int index, double time, float weight, float& total);
  void WritePose();
  bool Advance(double step);
  bool Fading() const { return fade_.from >= 0; }
  IkGoal& Goal(AvatarIKGoal g) { return ik_.at(size_t(g)); }
  const IkGoal& Goal(AvatarIKGoal g) const { return ik_.at(size_t(g)); }

  const AnimatorController* valuesFor_ = nullptr;
  bool restartOnEnable_ = false;
  std::vector<Value> values_;
  int current_ = -1;
  std::string pending_;
  ClipPlayback playback_;
  // The state being faded out of, still playing, and the fade's progress.
  struct Fade {
    int from = -1;
    double fromTime = 0;
    double elapsed = 0, duration = 0;
  } fade_;
  BindingCache bindings_;
  std::array<IkGoal, kAvatarIKGoalCount> ik_{};
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
