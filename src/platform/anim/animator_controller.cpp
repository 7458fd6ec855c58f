/*
 * Loads an animator controller's data and turns the names in it into indices. The Reflect methods
 * tie data keys to members, and OnLoaded then checks the filled members and stores the index of
 * each parameter and state that a blend, condition or transition names. BlendWeights shares a
 * blend state's weight between neighbouring motions and expects the rising thresholds that
 * OnLoaded checks for. The stored indices are positions in `parameters` and `states`, so
 * reordering or removing entries after loading leaves them stale.
 */
#include "platform/anim/animator_controller.h"

#include "platform/reflect/builder.h"

namespace engine {

// Both kinds of data end up as one float: true becomes 1, false becomes 0, and a number is
// converted to float. Any other kind reports an error and leaves `out` as it was.
void FieldTraits<AnimatorDefault>::Read(JsonView v, AnimatorDefault& out, ReadContext& ctx) {
  if (v.IsBool()) out.value = v.AsBool() ? 1.0f : 0.0f;
  else if (v.IsNumber()) out.value = float(v.AsNumber());
  else ctx.Error(std::string("expected ") + TypeName() + ", got " + v.KindName());
}

void AnimatorParameter::Reflect(StructBuilder<AnimatorParameter>& b) {
  b.Field("name", &AnimatorParameter::name)
      .Field("type", &AnimatorParameter::type)
      .Field("default", &AnimatorParameter::defaultValue);
}

void AnimatorMotion::Reflect(StructBuilder<AnimatorMotion>& b) {
  b.Field("clip", &AnimatorMotion::clip).Field("threshold", &AnimatorMotion::threshold);
}

void AnimatorState::Reflect(StructBuilder<AnimatorState>& b) {
  b.Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed)
      .Field("blendParameter", &AnimatorState::blendParameter)
      .Field("blendMotions", &AnimatorState::blendMotions);
}

// Finds the first threshold not below `value` and splits the weight between that motion and the
// one before it, so at most two entries are above 0. With thresholds 0, 1 and 3 and a value of 2,
// `hi` is 2, `t` is (2 - 1) / (3 - 1) = 0.5 and the result is 0, 0.5, 0.5.
std::vector<float> AnimatorState::BlendWeights(float value) const {
  std::vector<float> w(blendMotions.size(), 0.0f);
  if (w.empty()) return w;
  size_t hi = 0;
  while (hi < w.size() && blendMotions[hi].threshold < value) ++hi;
  // At or below the first threshold, or above the last, the end motion plays alone. This also
  // keeps `hi - 1` and `hi` in range for the branch that mixes two motions.
  if (hi == 0) w.front() = 1;
  else if (hi == w.size()) w.back() = 1;
  else {
    float a = blendMotions[hi - 1].threshold, b = blendMotions[hi].threshold;
    float t = (value - a) / (b - a);  // thresholds rise strictly
    w[hi - 1] = 1 - t;
    w[hi] = t;
  }
  return w;
}

void AnimatorCondition::Reflect(StructBuilder<AnimatorCondition>& b) {
  b.Field("parameter", &AnimatorCondition::parameter)
      .Field("mode", &AnimatorCondition::mode)
      .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Reflect(StructBuilder<AnimatorTransition>& b) {
  b.Field("from", &AnimatorTransition::from)
      .Field("to", &AnimatorTransition::to)
      .Field("conditions", &AnimatorTransition::conditions)
      .Field("hasExitTime", &AnimatorTransition::hasExitTime)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf)
      .Field("duration", &AnimatorTransition::duration);
}

void AnimatorController::Reflect(AssetBuilder<AnimatorController>& b) {
  b.Field("parameters", &AnimatorController::parameters)
      .Field("states", &AnimatorController::states)
      .Field("defaultState", &AnimatorController::defaultState)
      .Field("transitions", &AnimatorController::transitions);
}

// Matches the exact name and returns the lowest index that has it; the duplicate checks in
// OnLoaded depend on getting the first match.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return int(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return int(i);
  return -1;
}

namespace {

// Floats take only Greater and Less, so an equality test on a float is refused, while ints take
// those two plus Equals and NotEqual.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
  using M = AnimatorConditionMode;
  switch (type) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger: return mode == M::If || mode == M::IfNot;
    case AnimatorParameterType::Float: return mode == M::Greater || mode == M::Less;
    case AnimatorParameterType::Int: return mode != M::If && mode != M::IfNot;
  }
  return false;
}

}  // namespace

void AnimatorController::OnLoaded(ReadContext& ctx) {
  for (size_t i = 0; i < parameters.size(); ++i) {
    ReadContext::Scope s(ctx, "parameter '" + parameters[i].name + "'");
    if (parameters[i].name.empty()) ctx.Error("a parameter needs a \"name\"");
    // The lookup returns the first entry of that name. If entries 1 and 3 share a name, entry 1
    // finds itself and passes, and entry 3 gets back 1 and is reported.
    if (FindParameter(parameters[i].name) != int(i)) ctx.Error("two parameters have this name");
  }
  for (size_t i = 0; i < states.size(); ++i) {
    ReadContext::Scope s(ctx, "state '" + states[i].name + "'");
    // A transition's `from` reads this word as "every state", so a state with that name could not
    // be chosen there.
    if (states[i].name.empty() || states[i].name == kAnyState)
      ctx.Error(std::string("a state needs a \"name\" other than \"") + kAnyState + "\"");
    if (FindState(states[i].name) != int(i)) ctx.Error("two states have this name");
    if (states[i].speed < 0) ctx.Error("a state's speed must not be negative");
    AnimatorState& st = states[i];
    // A state without motions needs none of the blend checks, and its blendParameterIndex stays at
    // -1.
    if (!st.IsBlend()) {
      if (!st.blendParameter.empty()) ctx.Error("\"blendParameter\" needs \"blendMotions\"");
      continue;
    }
    if (st.clip) ctx.Error("a state has either a \"clip\" or \"blendMotions\", not both");
    st.blendParameterIndex = FindParameter(st.blendParameter);
    // The type is looked up only once the index is known to be valid, since -1 cast to size_t
    // would read far outside `parameters`.
    if (st.blendParameterIndex < 0) ctx.Error("no parameter named '" + st.blendParameter + "' for \"blendParameter\"");
    else if (parameters[size_t(st.blendParameterIndex)].type != AnimatorParameterType::Float)
      ctx.Error("\"blendParameter\" '" + st.blendParameter + "' must be a float parameter");
    for (size_t m = 0; m < st.blendMotions.size(); ++m) {
      if (!st.blendMotions[m].clip) ctx.Error("blend motion " + std::to_string(m) + " needs a \"clip\"");
      // The negated comparison also refuses equal thresholds and NaN. With two equal thresholds
      // the blend would jump from one motion to the other at that value instead of mixing.
      if (m > 0 && !(st.blendMotions[m].threshold > st.blendMotions[m - 1].threshold))
        ctx.Error("blend motion " + std::to_string(m) + ": thresholds must rise from motion to motion");
    }
  }
  // Without a name the first state is the default, or -1 if there are no states. A name that is
  // not found gives -1 as well, so the error test also asks whether a name was given.
  defaultIndex_ = defaultState.empty() ? (states.empty() ? -1 : 0) : FindState(defaultState);
  if (!defaultState.empty() && defaultIndex_ < 0)
    ctx.Error("no state named '" + defaultState + "' for \"defaultState\"");
  for (size_t i = 0; i < transitions.size(); ++i) {
    AnimatorTransition& t = transitions[i];
    ReadContext::Scope s(ctx, "transition " + std::to_string(i) + " (" + t.from + " -> " + t.to + ")");
    // Here -1 means both "Any" and a failed lookup, so the error test has to compare the name too.
    t.fromIndex = t.from == kAnyState ? -1 : FindState(t.from);
    if (t.from != kAnyState && t.fromIndex < 0) ctx.Error("no state named '" + t.from + "' for \"from\"");
    t.toIndex = FindState(t.to);
    if (t.toIndex < 0) ctx.Error("no state named '" + t.to + "' for \"to\"");
    if (t.conditions.empty() && !t.hasExitTime) ctx.Error("a transition needs conditions or \"hasExitTime\": true");
    if (t.exitTime < 0) ctx.Error("\"exitTime\" must not be negative");
    // Written as a negated `>=` so that NaN is refused as well; `t.duration < 0` would let it
    // through.
    if (!(t.duration >= 0)) ctx.Error("\"duration\" must not be negative");
    for (AnimatorCondition& c : t.conditions) {
      c.parameterIndex = FindParameter(c.parameter);
      if (c.parameterIndex < 0) {
        ctx.Error("no parameter named '" + c.parameter + "'");
        // The mode check needs a valid index to read the parameter's type.
        continue;
      }
      if (!ModeFits(parameters[size_t(c.parameterIndex)].type, c.mode))
        ctx.Error("the mode of the condition on '" + c.parameter + "' does not fit its type");
    }
  }
}

}  // namespace engine
