/*
 * Shows a hand over the first usable target once enough idle time has built up, and glides it to a
 * drop place if there is one. Update drives everything: a touch, an active blocker, or a target
 * that is missing or has no screen point leads to Restart, which zeroes the wait and hides the
 * hand. The hand's motion runs on shown_, apart from idle_, so each appearance begins at the
 * target.
 */
#include "platform/ui/idle_hint.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/reflect/builder.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/graphic.h"
#include "platform/ui/screen_point.h"
#include "platform/ui/selectable.h"

namespace engine {

namespace {

// The hand rests this long on the target and on the drop place.
constexpr float kRest = 0.5f;

SceneObject* FirstUsable(const std::vector<Ref<SceneObject>>& objects) {
  for (const auto& o : objects)
    if (IdleHint::Usable(o.Get())) return o.Get();
  return nullptr;
}

bool Touched(const Input& in) {
  if (in.PointerHeld()) return true;
  // Catches a tap that went down and up within one frame, when no pointer is held any more.
  for (const auto& e : in.PointerEvents())
    if (e.type == PointerEventType::Down) return true;
  return false;
}

}  // namespace

void IdleHint::Reflect(TypeBuilder<IdleHint>& b) {
  b.Field("hand", &IdleHint::hand)
      .Field("targets", &IdleHint::targets)
      .Field("dragTo", &IdleHint::dragTo)
      .Field("waitWhileActive", &IdleHint::waitWhileActive)
      .Field("delay", &IdleHint::delay)
      .Field("offset", &IdleHint::offset)
      .Field("glideSeconds", &IdleHint::glideSeconds)
      .Field("ignoreTimeScale", &IdleHint::ignoreTimeScale)
      .Handler("Restart", &IdleHint::Restart);
}

bool IdleHint::Usable(const SceneObject* o) {
  if (!o || !o->ActiveInHierarchy()) return false;
  for (const auto& c : o->Components()) {
    if (!c->Enabled()) {
      // A switched-off trigger list or control no longer takes the child's input.
      if (dynamic_cast<const EventTrigger*>(c.get()) || dynamic_cast<const Selectable*>(c.get())) return false;
      continue;
    }
    // DrawColor includes the canvas groups above, so a target in a fully faded group is unusable
    // too.
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->DrawColor().a <= 0) return false;
    if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && !s->IsInteractable()) return false;
  }
  return true;
}

SceneObject* IdleHint::CurrentTarget() const { return FirstUsable(targets); }

SceneObject* IdleHint::CurrentDropPlace() const {
  // Lists of equal length are pairs: the drop place shares the index of the first usable target,
  // and if it is unusable there is none, even when a later pair would do. With three targets and
  // one drop place, that place serves whichever target is current.
  if (dragTo.size() != targets.size()) return FirstUsable(dragTo);
  for (size_t i = 0; i < targets.size(); ++i)
    if (Usable(targets[i].Get())) return Usable(dragTo[i].Get()) ? dragTo[i].Get() : nullptr;
  return nullptr;
}

void IdleHint::OnEnable() {
  idle_ = 0;
  Hide();
}

void IdleHint::OnDisable() { Hide(); }

void IdleHint::Restart() {
  idle_ = 0;
  Hide();
}

void IdleHint::Hide() {
  showing_ = false;
  shown_ = 0;
  // Restart runs on every blocked frame, so the check skips needless SetActive calls.
  if (hand && hand->ActiveSelf()) hand->SetActive(false);
}

void IdleHint::Update() {
  Engine& e = GetEngine();
  const float dt = ignoreTimeScale ? e.GetTime().UnscaledDeltaTime() : e.GetTime().DeltaTime();
  SceneObject* target = CurrentTarget();
  Vec2 where;
  if (Touched(e.GetInput()) || AnyActiveInHierarchy(waitWhileActive) || !target || !ScreenPointOf(e, *target, where)) {
    Restart();
    return;
  }
  idle_ += dt;
  if (idle_ + kTimeSlack < delay) return;
  if (!hand) {
    // The flag keeps this error from repeating every frame.
    if (!reportedNoHand_) Log::Error("IdleHint on " + Owner().Path() + " has no hand to show");
    reportedNoHand_ = true;
    return;
  }
  if (!showing_) {
    showing_ = true;
    shown_ = 0;
    hand->SetActive(true);
  } else {
    shown_ += dt;
  }
  Place(*target, CurrentDropPlace());
}

void IdleHint::Place(const SceneObject& target, const SceneObject* drop) {
  Engine& e = GetEngine();
  Vec2 from, to;
  if (!ScreenPointOf(e, target, from)) return;
  Vec2 at = from;
  if (drop && ScreenPointOf(e, *drop, to) && glideSeconds > 0) {
    // Rest on the target, glide to the drop place, rest there, start over.
    const float cycle = kRest + glideSeconds + kRest;
    // Taking off kRest puts the first rest below 0 and the last above 1, where the hand stays at
    // an end. With glideSeconds 1 the cycle is 2 seconds: shown_ 0.3 gives -0.2, 1.0 gives 0.5
    // (halfway), 1.8 gives 1.3, and 2.0 wraps to the start.
    const float t = SmoothStep01((std::fmod(shown_, cycle) - kRest) / glideSeconds);
    at = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
  }
  Transform& ht = hand->GetTransform();
  // The screen point is used directly as a world position, which matches an overlay canvas, where
  // one unit is one pixel. The hand keeps its own z.
  ht.SetPosition({at.x + offset.x, at.y + offset.y, ht.Position().z});
}

}  // namespace engine
