/*
 * Runs a controller's state machine on one object. AnimationStep first syncs with the controller,
 * then enters a requested or default state, advances the playback, and takes at most one
 * transition. Parameter values, the current state and the fade all belong to the controller in
 * `valuesFor_` and are rebuilt together when it changes. Clip events and state behaviours can
 * disable the animator, swap its controller or destroy it, so control is checked again after they
 * run. Arm IK is separate: goal weights are cleared at the start of a pass and the arms solved
 * from whatever was set since.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/ik_system.h"
#include "platform/anim/state_machine_behaviour.h"
#include "platform/anim/two_bone_ik.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {

const char* TypeWord(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

// Whether normalised time `exit` lies in the stretch (prev, cur] (from the
// state's start: [prev, cur]). Below 1 it recurs once per pass of the clip.
bool ExitTimeReached(double exit, double prev, double cur, bool fromStart) {
  // From 1 up it is a plain threshold: 2.5 holds from the middle of the third pass onwards.
  if (exit >= 1) return cur >= exit;
  // The first recurrence at or after `prev`: exit 0.25 with prev 1.5 gives ceil(1.25) + 0.25 =
  // 2.25.
  double at = std::ceil(prev - exit) + exit;
  // A point exactly at `prev` belonged to the step before, so exit 0.5 with prev 1.5 moves on to
  // 2.5. At the state's start no step came before, so there it counts.
  if (at <= prev && !fromStart) at += 1;
  return at <= cur;
}

}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& b) {
  b.Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode)
      .Field("leftArm", &Animator::leftArm)
      .Field("rightArm", &Animator::rightArm)
      .Handler("SetTrigger", &Animator::SetTrigger)
      .Handler("ResetTrigger", &Animator::ResetTrigger)
      .Handler("Play", &Animator::Play)
      .Handler("SetBoolTrue", &Animator::SetBoolTrue)
      .Handler("SetBoolFalse", &Animator::SetBoolFalse);
}

void Animator::OnEnable() {
  // Back from an inactive object: start over from the default state and
  // parameters. A disabled component keeps its place instead.
  if (restartOnEnable_) valuesFor_ = nullptr;
  restartOnEnable_ = false;
  if (auto* s = GetEngine().GetSystem<AnimationSystem>()) s->Add(*this);
  if (auto* s = GetEngine().GetSystem<IkSystem>()) s->Add(*this);
}

void Animator::OnDisable() {
  // Tells an object gone inactive from a component merely switched off; OnEnable acts on it.
  restartOnEnable_ = !Owner().ActiveInHierarchy();
  if (auto* s = GetEngine().GetSystem<AnimationSystem>()) s->Remove(*this);
  if (auto* s = GetEngine().GetSystem<IkSystem>()) s->Remove(*this);
}

const AnimatorController* Animator::Controller() {
  const AnimatorController* c = controller.Get();
  if (c != valuesFor_) {
    // A new controller starts over from its defaults and default state.
    valuesFor_ = c;
    // Kept parallel to the controller's parameters, so one index serves both lists.
    values_.clear();
    if (c)
      for (const AnimatorParameter& p : c->parameters) {
        Value v;
        v.f = p.defaultValue.value;
        v.i = int(std::lround(p.defaultValue.value));
        // A trigger starts unset whatever its default value says.
        v.b = p.type == AnimatorParameterType::Bool && p.defaultValue.value != 0;
        values_.push_back(v);
      }
    // No state yet; the next step enters one. `pending_` is left alone, so a Play made before the
    // controller was picked up still counts.
    current_ = -1;
    fade_ = {};
    playback_.Start(nullptr);
  }
  return c;
}

void Animator::Warn(std::string_view name, const std::string& message) const {
  // Logs once per name, so a faulty call made every frame does not flood the log. A different
  // problem under the same name is silent too.
  if (warned_.emplace(name).second) Log::Error("Animator " + Owner().Path() + ": " + message);
}

const Animator::Value* Animator::ReadParam(std::string_view name, AnimatorParameterType type, const char* what) const {
  // Even a read may have to rebuild the values for a new controller, hence the cast.
  return const_cast<Animator*>(this)->Param(name, type, what);
}

// Looks a parameter up by name and type, and returns null after a warning when either does not
// match. The pointer goes stale when the values are rebuilt, so use it at once.
Animator::Value* Animator::Param(std::string_view name, AnimatorParameterType type, const char* what) {
  const AnimatorController* c = Controller();
  int i = c ? c->FindParameter(name) : -1;
  if (i < 0) {
    Warn(name, std::string(what) + ": no parameter '" + std::string(name) + "'" + (c ? "" : " (no controller)"));
    return nullptr;
  }
  AnimatorParameterType actual = c->parameters[size_t(i)].type;
  // GetBool may read a trigger. SetBool asks for the same type, so the caller's name decides, and
  // setting a trigger that way is refused.
  bool readsTrigger = type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger &&
                      std::string_view(what) == "GetBool";
  if (actual != type && !readsTrigger) {
    Warn(name, std::string(what) + ": parameter '" + std::string(name) + "' is a " + TypeWord(actual) + ", not a " +
                   TypeWord(type));
    return nullptr;
  }
  return &values_[size_t(i)];
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Param(name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Param(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Param(name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}
void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Param(name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Param(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* v = ReadParam(name, AnimatorParameterType::Bool, "GetBool");
  return v && v->b;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = ReadParam(name, AnimatorParameterType::Float, "GetFloat");
  return v ? v->f : 0;
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = ReadParam(name, AnimatorParameterType::Int, "GetInteger");
  return v ? v->i : 0;
}

// Takes effect in the next AnimationStep. A later call before then replaces this one, and an empty
// name withdraws it.
void Animator::Play(std::string_view stateName) { pending_ = std::string(stateName); }

std::string Animator::CurrentStateName() const {
  const AnimatorController* c = controller.Get();
  // Compares with `valuesFor_` because `current_` may still index the states of a previous
  // controller.
  if (!c || c != valuesFor_ || current_ < 0) return "";
  return c->states[size_t(current_)].name;
}

// Asked after callbacks have run: whether the step may go on using `c` and the indices that belong
// to it.
bool Animator::Running(const AnimatorController* c) const {
  return IsActiveAndEnabled() && controller.Get() == c && valuesFor_ == c;
}

void Animator::NotifyBehaviours(const std::string& state, bool enter) {
  // Gathered before any call, since a behaviour may change the component list. The references let
  // the second loop skip one that has gone meanwhile.
  std::vector<Ref<Component>> listeners;
  for (const auto& x : Owner().Components())
    if (auto* b = dynamic_cast<StateMachineBehaviour*>(x.get()); b && b->ListensTo(state)) listeners.emplace_back(b);
  for (const Ref<Component>& r : listeners) {
    auto* b = static_cast<StateMachineBehaviour*>(r.Get());
    if (!b || !b->IsActiveAndEnabled()) continue;
    if (enter) GetEngine().Guard(b, "OnStateEnter", [b] { b->OnStateEnter(); });
    else GetEngine().Guard(b, "OnStateExit", [b] { b->OnStateExit(); });
  }
}

// The switch is made before anyone hears of it, so a behaviour that reads
// the animator sees the new state. False when a behaviour stopped it.
bool Animator::EnterState(int index) {
  const AnimatorController* c = valuesFor_;
  // Lets the code below notice that a behaviour destroyed this animator, before a member is
  // touched again.
  Ref<Component> self(this);
  int old = current_;
  current_ = index;
  playback_.Start(c->states[size_t(index)].LeadClip());
  // The first state entered has no predecessor and sends no exit; a state entered from itself
  // sends both.
  if (old >= 0) NotifyBehaviours(c->states[size_t(old)].name, false);
  if (!self) return false;
  NotifyBehaviours(c->states[size_t(index)].name, true);
  return self && Running(c);
}

// All conditions must hold, so an empty list does: such a transition depends on its exit time
// alone, if it has one.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& cond : t.conditions) {
    const Value& v = values_[size_t(cond.parameterIndex)];
    AnimatorParameterType type = valuesFor_->parameters[size_t(cond.parameterIndex)].type;
    bool holds = false;
    switch (cond.mode) {
      case AnimatorConditionMode::If: holds = v.b; break;
      case AnimatorConditionMode::IfNot: holds = !v.b; break;
      case AnimatorConditionMode::Greater:
        // Integers live in `i`, and `f` keeps the default, so the type decides which one to
        // compare.
        holds = type == AnimatorParameterType::Int ? float(v.i) > cond.threshold : v.f > cond.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = type == AnimatorParameterType::Int ? float(v.i) < cond.threshold : v.f < cond.threshold;
        break;
      // The threshold is a float in the data and is rounded first: 1.6 compares as 2.
      case AnimatorConditionMode::Equals: holds = v.i == int(std::lround(cond.threshold)); break;
      case AnimatorConditionMode::NotEqual: holds = v.i != int(std::lround(cond.threshold)); break;
    }
    if (!holds) return false;
  }
  return true;
}

// "Any" transitions first, then the current state's, each in data order.
int Animator::ChooseTransition(const AnimatorController& c) const {
  const double prev = playback_.PreviousNormalizedTime(), cur = playback_.NormalizedTime();
  const bool fromStart = playback_.PreviousTime() == 0;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < c.transitions.size(); ++i) {
      const AnimatorTransition& t = c.transitions[i];
      // An index of -1 marks an "any" transition, so the first pass takes those and the second the
      // current state's own.
      if (t.fromIndex != (pass == 0 ? -1 : current_)) continue;
      // Without this, a condition that stays true would restart the current state on every step.
      if (t.fromIndex < 0 && t.toIndex == current_ && !t.canTransitionToSelf) continue;
      if (t.hasExitTime && !ExitTimeReached(t.exitTime, prev, cur, fromStart)) continue;
      if (ConditionsHold(t)) return int(i);
    }
  return -1;
}

void Animator::AnimationStep(const Time& time) {
  const AnimatorController* c = Controller();
  if (!c || c->states.empty()) return;
  if (current_ < 0 || !pending_.empty()) {
    int target = current_ < 0 ? c->DefaultStateIndex() : -1;
    if (!pending_.empty()) {
      int asked = c->FindState(pending_);
      // An unknown name leaves the current state running, or lets the default be entered if there
      // is none.
      if (asked < 0) Warn(pending_, "Play: no state '" + pending_ + "'");
      else target = asked;
      pending_.clear();
    }
    if (target >= 0) {
      fade_ = {};  // a state asked for by name starts at once
      if (!EnterState(target)) return;
    }
  }
  float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
  // A negative speed counts as 0. With dt 0.1, speed 2 and a state speed of 0.5, `own` is 0.2 and
  // `step` is 0.1; fades run on `own`, so the state's speed does not stretch them.
  double own = double(dt) * std::max(0.0f, speed);
  double step = own * c->states[size_t(current_)].speed;
  // Done before Advance, so the pose written there uses this frame's weights and a finished fade
  // no longer writes the old state.
  if (Fading()) {
    fade_.elapsed += own;
    fade_.fromTime += own * c->states[size_t(fade_.from)].speed;
    if (fade_.elapsed >= fade_.duration) fade_ = {};
  }
  // Advancing can send clip events, after which the animator may no longer be running this
  // controller.
  if (!Advance(step) || !Running(c)) return;
  int t = ChooseTransition(*c);
  if (t < 0) return;
  const AnimatorTransition& chosen = c->transitions[size_t(t)];
  // Only the chosen transition uses up its triggers. They are cleared before EnterState, so one
  // set again by a behaviour survives for the next step.
  for (const AnimatorCondition& cond : chosen.conditions)
    if (c->parameters[size_t(cond.parameterIndex)].type == AnimatorParameterType::Trigger)
      values_[size_t(cond.parameterIndex)].b = false;
  // A fade starts from the state being left; one already fading out is
  // dropped.
  if (chosen.duration > 0) fade_ = {current_, playback_.Time(), 0, double(chosen.duration)};
  else fade_ = {};
  if (!EnterState(chosen.toIndex)) return;
  // Moves by no time, so the new state is applied in this same pass instead of a frame late.
  Advance(0);
}

// A single clip is written by the playback itself. For a blend or a fade the playback still keeps
// the time, but WritePose supplies the pose.
bool Animator::Advance(double step) {
  if (!Fading() && !valuesFor_->states[size_t(current_)].IsBlend()) return playback_.Advance(*this, bindings_, step);
  return playback_.Advance(*this, bindings_, step, [this] { WritePose(); });
}

void Animator::WritePose() {
  float total = 0;
  if (!Fading()) {
    WriteState(current_, playback_.Time(), 1, total);
    return;
  }
  // The new state's weight: 0.1 s into a 0.4 s fade gives 0.25, leaving 0.75 for the old one.
  float w = float(std::clamp(fade_.elapsed / fade_.duration, 0.0, 1.0));
  WriteState(fade_.from, fade_.fromTime, 1 - w, total);
  WriteState(current_, playback_.Time(), w, total);
}

void Animator::WriteState(int index, double time, float weight, float& total) {
  const AnimatorState& s = valuesFor_->states[size_t(index)];
  auto write = [&](const AnimationClip* clip, float w) {
    // Skipping zero weights also keeps the division by `total` valid.
    if (!clip || w <= 0) return;
    total += w;
    // Each clip gets its share of the weight so far. Weights 0.75 and 0.25 are applied as 1 and
    // then 0.25, so laying the second over the first ends in the wanted mix. If the first has no
    // clip, the second gets 1.
    bindings_.For(*clip, Owner()).Apply(float(ClipPlayback::SampleTime(*clip, time)), w / total);
  };
  if (!s.IsBlend()) {
    write(s.clip.Get(), weight);
    return;
  }
  float value = s.blendParameterIndex >= 0 ? values_[size_t(s.blendParameterIndex)].f : 0;
  std::vector<float> shares = s.BlendWeights(value);
  // A motion's share is scaled by its state's weight, so blends and fades combine.
  for (size_t m = 0; m < shares.size(); ++m) write(s.blendMotions[m].clip.Get(), shares[m] * weight);
}

void Animator::BeginIkPass() {
  // A goal thus holds for one pass unless its weight is set again; its position stays.
  for (IkGoal& g : ik_) g.positionWeight = g.rotationWeight = 0;
}

namespace {

// Walks a slash-separated path down from `root`. Empty parts are skipped, so "" gives the root
// itself, and a missing child gives null.
SceneObject* FindPart(SceneObject& root, const std::string& path) {
  SceneObject* o = &root;
  size_t start = 0;
  while (o && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) o = o->FindChild(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return o;
}

}  // namespace

void Animator::SolveArms() {
  const std::pair<const std::vector<std::string>*, AvatarIKGoal> arms[] = {{&leftArm, AvatarIKGoal::LeftHand},
                                                                           {&rightArm, AvatarIKGoal::RightHand}};
  for (const auto& [parts, goal] : arms) {
    const IkGoal& g = Goal(goal);
    // An arm that is not set up or has no position weight keeps its animated pose, without a
    // warning.
    if (parts->empty() || g.positionWeight <= 0) continue;
    const char* field = goal == AvatarIKGoal::LeftHand ? "leftArm" : "rightArm";
    if (parts->size() != 3) {
      Warn(field, std::string("\"") + field + "\" needs three parts: shoulder, elbow, hand");
      continue;
    }
    SceneObject* p[3];
    bool found = true;
    for (size_t i = 0; i < 3; ++i) {
      p[i] = FindPart(Owner(), (*parts)[i]);
      // An empty path resolves to the animator's own object, which cannot serve as part of an arm.
      if (!p[i] || p[i] == &Owner()) {
        Warn(field, std::string("\"") + field + "\": no part '" + (*parts)[i] + "'");
        found = false;
        break;
      }
    }
    // Only the goal's position and its weight are used here. The warnings share the field's name
    // as key, so each arm reports just its first problem.
    if (found &&
        !SolveTwoBoneIk(p[0]->GetTransform(), p[1]->GetTransform(), p[2]->GetTransform(), g.position, g.positionWeight))
      Warn(field, std::string("\"") + field + "\": the arm's parts lie on top of each other");
  }
}

}  // namespace engine
