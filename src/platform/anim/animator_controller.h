// Asset kind "animatorController": parameters, states playing clips, and
// transitions between states on parameter conditions and exit times.
#pragma once
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/assets/asset_db.h"

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// A parameter's starting value: a boolean or a number in the data.
struct AnimatorDefault {
  float value = 0;
};

template <>
struct FieldTraits<AnimatorDefault> {
  static std::string TypeName() { return "a boolean or a number"; }
  static void Read(JsonView v, AnimatorDefault& out, ReadContext& ctx);
  static std::string Write(const AnimatorDefault& d) { return FieldTraits<float>::Write(d.value); }
  static void Remap(AnimatorDefault&, const RemapFn&) {}
};

struct AnimatorParameter {
  static constexpr const char* kStructName = "parameter";
  static void Reflect(StructBuilder<AnimatorParameter>& b);
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  AnimatorDefault defaultValue;
};

// One clip of a blend, at the value of the blend's parameter where it plays
// alone.
struct AnimatorMotion {
  static constexpr const char* kStructName = "motion";
  static void Reflect(StructBuilder<AnimatorMotion>& b);
  Ref<AnimationClip> clip;
  float threshold = 0;
};

struct AnimatorState {
  static constexpr const char* kStructName = "state";
  static void Reflect(StructBuilder<AnimatorState>& b);
  std::string name;
  Ref<AnimationClip> clip;  // none: the state holds still for a nominal second
  float speed = 1;
  // A blend instead of one clip: the motions, by rising threshold of the
  // float parameter `blendParameter`, mix linearly between neighbours.
  std::string blendParameter;
  std::vector<AnimatorMotion> blendMotions;
  int blendParameterIndex = -1;  // resolved on load

  bool IsBlend() const { return !blendMotions.empty(); }
  // The clip that sets the state's length and sends its events: the clip,
  // or a blend's first motion's.
  const AnimationClip* LeadClip() const { return IsBlend() ? blendMotions.front().clip.Get() : clip.Get(); }
  // Each motion's share at parameter value `value`; they add up to 1.
  std::vector<float> BlendWeights(float value) const;
};

struct AnimatorCondition {
  static constexpr const char* kStructName = "condition";
  static void Reflect(StructBuilder<AnimatorCondition>& b);
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
  int parameterIndex = -1;  // resolved on load
};

struct AnimatorTransition {
  static constexpr const char* kStructName = "transition";
  static void Reflect(StructBuilder<AnimatorTransition>& b);
  std::string from;  // a state name or "Any"
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the `from` state
  // Whether an "Any" transition may restart the state it leads to.
  bool canTransitionToSelf = false;
  // Seconds of the animator's time over which the `from` state's pose fades
  // into the `to` state's; 0 switches at once.
  float duration = 0;
  int fromIndex = -1;  // resolved on load; -1 for "Any"
  int toIndex = -1;
};

class AnimatorController : public Asset {
  ENGINE_ASSET(AnimatorController, "animatorController")
 public:
  static constexpr const char* kAnyState = "Any";
  static void Reflect(AssetBuilder<AnimatorController>& b);
  void OnLoaded(ReadContext& ctx) override;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorTransition> transitions;

  // -1 when there is none of that name.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  // -1 when the controller has no states.
  int DefaultStateIndex() const { return defaultIndex_; }

 private:
  int defaultIndex_ = -1;
};

}  // namespace engine
