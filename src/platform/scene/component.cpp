/*
 * Implements a component's enable switch, its delayed handler calls and its sequences, mostly by
 * handing the request to the engine that runs its owner. The engine and transform are reached
 * through the owner and then cached, so the component must be attached to an object before timers
 * are used. Handlers are looked up by name in the reflected type, and a name that does not fit is
 * logged and ignored.
 */
#include "platform/scene/component.h"

#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace engine {

void Component::Reflect(TypeBuilder<Component>& b) { b.Handler("SetEnabled", &Component::SetEnabled); }

Component::Component() = default;
Component::~Component() = default;

const TypeInfo& Component::GetType() const { return TypeOf<Component>(); }

// The slow path of GetTransform, which fills the cache; owner_ must be set.
Transform& Component::FindTransform() const {
  transform_ = &owner_->GetTransform();
  return *transform_;
}
Engine& Component::FindEngine() const {
  engine_ = &owner_->GetEngine();
  return *engine_;
}

// Without an owner a component counts as inactive.
bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SceneObject::TouchHierarchy();
  // On an inactive object only the flag changes; no enable or disable call is made now.
  if (!owner_ || !owner_->ActiveInHierarchy()) return;
  // live_ keeps the calls paired: no second OnEnable without an OnDisable between.
  if (enabled && !live_) GetEngine().EnableComponent(*this);
  else if (!enabled && live_) GetEngine().DisableComponent(*this);
}

// A rate of 0 asks for a single call.
void Component::Invoke(std::string_view handler, float delay) { InvokeRepeating(handler, delay, 0); }

void Component::InvokeRepeating(std::string_view handler, float delay, float rate) {
  Engine& e = GetEngine();
  const HandlerInfo* h = GetType().FindHandler(handler);
  // A timer has no argument to pass, so only handlers without one are accepted.
  if (!h || h->arg != ArgKind::None) {
    Log::Error("Invoke: " + std::string(GetType().name) + " has no handler '" + std::string(handler) +
               "' without arguments (" + DebugPath() + ")");
    return;
  }
  // A negative delay counts as 0: at 12 s, a delay of -3 is due at 12, not 9. The frame count goes
  // along so that the call can be held back from the current frame.
  e.Timers().Schedule(*this, *h, e.GetTime().TimeSinceStart() + std::max(0.0f, delay), rate, e.GetTime().FrameCount());
}

void Component::CancelInvoke() { GetEngine().Timers().Cancel(*this); }
void Component::CancelInvoke(std::string_view handler) { GetEngine().Timers().Cancel(*this, std::string(handler)); }
bool Component::IsInvoking() const { return GetEngine().Timers().Has(*this); }
bool Component::IsInvoking(std::string_view handler) const {
  return GetEngine().Timers().Has(*this, std::string(handler));
}

SequenceId Component::StartSequence(Sequence s, std::string_view name) {
  if (!owner_ || !owner_->ActiveInHierarchy()) {
    Log::Error("Sequence '" + std::string(name) + "' of " + std::string(GetType().name) +
               " not started: " + (owner_ ? owner_->Path() : std::string("?")) + " is inactive");
    return 0;
  }
  return GetEngine().Sequences().Start(*this, std::move(s), std::string(name));
}

SequenceId Component::StartSequence(std::string_view registeredName) {
  const HandlerInfo* h = GetType().FindHandler(registeredName);
  // A plain handler of that name is refused too; it must be registered as a sequence.
  if (!h || !h->sequence) {
    Log::Error("StartSequence: " + std::string(GetType().name) + " has no sequence '" + std::string(registeredName) +
               "' (" + DebugPath() + ")");
    return 0;
  }
  h->call(*this, HandlerArg{});
  return 0;
}

void Component::StopSequence(SequenceId id) { GetEngine().Sequences().Stop(id); }
void Component::StopAllSequences() { GetEngine().Sequences().StopAll(*this); }

// Gives "/A/B#Type", the form scenario scripts use, or "?#Type" without an owner.
std::string Component::DebugPath() const { return (owner_ ? owner_->Path() : std::string("?")) + "#" + GetType().name; }

}  // namespace engine
