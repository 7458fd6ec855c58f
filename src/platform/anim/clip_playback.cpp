/*
 * Moves a clip's play head, writes the pose for the new time and then calls handlers for the
 * events passed on the way. Start resets the head, and each Advance covers the span from the
 * previous time to the new one. Pose writes and handlers can run code that destroys or disables
 * the player or starts another clip, so Advance checks the player after each of them and uses a
 * start counter to notice a restart.
 */
#include "platform/anim/clip_playback.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace engine {

namespace {

bool Alive(const Ref<Component>& self) { return self && self->IsActiveAndEnabled(); }

// The argument `h` gets from an event, or false when it takes none that fits.
bool MatchArg(const HandlerInfo& h, const ClipEventArg& arg, HandlerArg& out) {
  out = {};
  out.kind = h.arg;
  // A handler without an argument accepts any event, and an event without one also fits int, float
  // and string handlers. An int event fits a float handler, but a float event does not fit an int
  // handler.
  switch (h.arg) {
    case ArgKind::None: return true;
    case ArgKind::Int: out.i = arg.i; return arg.kind == ArgKind::Int || arg.kind == ArgKind::None;
    case ArgKind::Float:
      out.f = arg.f;
      return arg.kind == ArgKind::Int || arg.kind == ArgKind::Float || arg.kind == ArgKind::None;
    case ArgKind::String: out.s = arg.s; return arg.kind == ArgKind::String || arg.kind == ArgKind::None;
    default: return false;
  }
}

}  // namespace

bool SendClipEvent(Component& player, const AnimationClip& clip, const ClipEvent& e, std::set<std::string>& warned) {
  Ref<Component> self(&player);
  std::vector<Ref<Component>> receivers;
  // Handlers may add or remove components, so the loop runs over its own list of references and
  // checks each one again before calling it.
  for (const auto& c : player.Owner().Components()) receivers.emplace_back(c.get());
  bool received = false;
  for (const Ref<Component>& r : receivers) {
    Component* c = r.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    const HandlerInfo* h = c->GetType().FindHandler(e.function);
    HandlerArg arg;
    if (!h || !MatchArg(*h, e.arg, arg)) continue;
    received = true;
    player.GetEngine().Guard(c, "animation event " + e.function, [&] { h->call(*c, arg); });
    if (!Alive(self)) return false;
  }
  // `insert` reports true only for a new name, which limits the error to one per function name.
  if (!received && warned.insert(e.function).second)
    Log::Error("Animation event '" + e.function + "' of clip '" + clip.Name() + "' has no receiver on " +
               player.Owner().Path() + ": no active component has a handler of that name taking " +
               (e.arg.kind == ArgKind::None ? std::string("no argument") : ArgKindName(e.arg.kind)));
  return true;
}

void ClipPlayback::Start(const AnimationClip* clip) {
  clip_ = clip;
  // Lets an Advance that is still sending events see that a handler started a clip, even if it is
  // the same one.
  ++generation_;
  time_ = prev_ = 0;
  fresh_ = true;
}

double ClipPlayback::NominalLength() const { return clip_ && clip_->length > 0 ? clip_->length : 1.0; }

bool ClipPlayback::AtEnd() const { return clip_ && !clip_->loop && time_ >= clip_->length; }

// At 5 seconds, a looping clip of length 2 is sampled at 1 and a non-looping one at 2.
double ClipPlayback::SampleTime(const AnimationClip& clip, double time) {
  const double length = clip.length;
  return clip.loop && length > 0 ? std::fmod(time, length) : std::min(time, length);
}

bool ClipPlayback::Advance(Component& player, BindingCache& cache, double dt) {
  return Advance(player, cache, dt, PoseWriter());
}

bool ClipPlayback::Advance(Component& player, BindingCache& cache, double dt, const PoseWriter& write) {
  const double t0 = time_;
  // Must be read before the flag is cleared, or events at time 0 would never be sent.
  const bool includeStart = fresh_;
  fresh_ = false;
  prev_ = t0;
  time_ += std::max(0.0, dt);
  Ref<Component> self(&player);
  // The writer runs even without a clip, and after `time_` has moved, so it sees the new time.
  if (write) {
    write();
    if (!Alive(self)) return false;
  }
  if (!clip_) return true;
  const double length = clip_->length;
  const bool loop = clip_->loop && length > 0;
  if (!write) {
    cache.For(*clip_, player.Owner()).Apply(float(SampleTime(*clip_, time_)));
    if (!Alive(self)) return false;
  }
  if (clip_->events.empty()) return true;

  // The start is excluded and the end included, so an event exactly on a frame boundary is sent
  // once, by the frame that reaches it.
  auto passed = [&](double at) { return (at > t0 || (includeStart && at >= t0)) && at <= time_; };
  long long first = 0, last = 0;
  // Finds which passes of the loop the frame touches. With length 2 and a move from 1.5 to 4.5,
  // passes 0 to 2 are checked, and an event at 0.25 is sent for 2.25 and 4.25.
  if (loop) {
    first = (long long)std::floor(t0 / length);
    last = (long long)std::floor(time_ / length);
    // After a very long step only the latest passes count: if `last` is 250, `first` becomes 151.
    first = std::max(first, last - kMaxPassesPerFrame + 1);
  }
  // A handler may call Start and change `clip_`, so the loop keeps its own pointer to the clip
  // whose events it is reading.
  const AnimationClip* clip = clip_;
  const unsigned generation = generation_;
  for (long long k = first; k <= last; ++k)
    for (const ClipEvent& e : clip->events) {
      if (!passed(double(k) * length + e.time)) continue;
      if (!SendClipEvent(player, *clip, e, warned_)) return false;
      // The remaining events belong to the run that was cut short, so they are dropped; the player
      // itself is still active.
      if (generation_ != generation) return true;  // a handler restarted the play head
    }
  return true;
}

}  // namespace engine
