/*
 * Runs coroutines for components, each held as an entry that owns its frame. Start runs the first
 * step at once; ResumeDue later steps the entries whose wait is over. After a step, Arm fixes the
 * next wait's deadline, or the entry is destroyed if the sequence ended or was stopped. Stopping
 * marks entries in place and Compact erases them later, because steps can start or stop sequences
 * while the list is being walked.
 */
#include "platform/schedule/sequencer.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/scene/component.h"

namespace engine {

Sequencer::~Sequencer() { Clear(); }

void Sequencer::Clear() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
  entries_.clear();
}

// Turns a relative wait into an absolute deadline: 3 seconds armed at time 10 are due at 13. The
// armed flag keeps a second call from pushing the deadline back.
void Sequencer::Arm(Entry& e) {
  WaitState& w = e.handle.promise().wait;
  if (w.armed) return;
  if (w.kind == WaitState::Kind::Scaled) w.until = engine_.GetTime().TimeSinceStart() + w.seconds;
  if (w.kind == WaitState::Kind::Real) w.until = engine_.GetTime().RealTimeSinceStart() + w.seconds;
  w.armed = true;
  e.suspendedFrame = engine_.GetTime().FrameCount();
}

bool Sequencer::Ready(const Entry& e) const {
  const WaitState& w = e.handle.promise().wait;
  const Time& t = engine_.GetTime();
  // Tested before the kind of wait, so even a wait of 0 seconds lasts until a later frame, and a
  // condition is not called in the frame it suspended in.
  if (t.FrameCount() <= e.suspendedFrame) return false;
  switch (w.kind) {
    case WaitState::Kind::Frame: return true;
    case WaitState::Kind::Scaled: return t.TimeSinceStart() + kTimeSlack >= w.until;
    case WaitState::Kind::Real: return t.RealTimeSinceStart() + kTimeSlack >= w.until;
    case WaitState::Kind::Condition: return !w.ready || w.ready();
  }
  return true;
}

bool Sequencer::Step(Entry& e) {
  Component* owner = e.owner.Get();
  if (!owner) return false;
  e.running = true;
  e.handle.promise().wait = WaitState{};
  e.handle.promise().wait.armed = true;  // re-armed below if it suspended again
  ++depth_;
  // The handle is copied because starting a sequence inside the step can reallocate entries_ and
  // leave `e` dangling.
  Sequence::Handle h = e.handle;
  engine_.Guard(owner, "sequence " + e.name,
                [h]() mutable {  // mutable: older C++ libraries resume only a non-const handle
                  h.resume();
                  // An exception caught by the coroutine's promise is thrown again here, inside
                  // the guarded call, so that it reaches Guard.
                  if (h.promise().error) std::rethrow_exception(std::exchange(h.promise().error, nullptr));
                });
  --depth_;
  // `e` may have moved if the step started sequences; find it again.
  auto it = std::find_if(entries_.begin(), entries_.end(), [h](const Entry& x) { return x.handle == h; });
  if (it == entries_.end()) return false;
  it->running = false;
  if (it->stopped || h.done()) return false;
  it->handle.promise().wait.armed = false;
  Arm(*it);
  return true;
}

SequenceId Sequencer::Start(Component& owner, Sequence s, std::string name) {
  Sequence::Handle h = s.Release();
  if (!h) return 0;
  SequenceId id = nextId_++;
  entries_.push_back({h, Ref<Component>(&owner), &owner, std::move(name), id, 0});
  // False means the sequence finished, failed or was stopped within its first step, so there is no
  // id to hand out.
  if (!Step(entries_.back())) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& x) { return x.id == id; });
    if (it != entries_.end()) Destroy(*it);
    // Inside another sequence's step, erasing would shift the entries ResumeDue is walking by
    // index.
    if (depth_ == 0) Compact();
    return 0;
  }
  return id;
}

void Sequencer::Destroy(Entry& e) {
  // A coroutine frame cannot be destroyed while it is executing, so only the flag is set and Step
  // reports it on return.
  if (e.running) {  // stopped from inside its own step: destroyed when the step returns
    e.stopped = true;
    return;
  }
  if (e.handle) e.handle.destroy();
  e.handle = {};
  e.stopped = true;
}

void Sequencer::Stop(SequenceId id) {
  for (auto& e : entries_)
    if (e.id == id && !e.stopped) Destroy(e);
}

void Sequencer::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e.ownerRaw == &owner && !e.stopped) Destroy(e);
}

bool Sequencer::IsRunning(SequenceId id) const {
  // A sequence stopped from inside its own step counts as not running at once, though its frame
  // still exists.
  for (const auto& e : entries_)
    if (e.id == id) return !e.stopped;
  return false;
}

size_t Sequencer::CountFor(const Component& owner) const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (e.ownerRaw == &owner && !e.stopped) ++n;
  return n;
}

void Sequencer::ResumeDue() {
  const size_t n = entries_.size();  // sequences started now wait for the next pass
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.stopped || !e.handle) continue;
    if (!e.owner) {
      Destroy(e);
      continue;
    }
    if (!Ready(e)) continue;
    // Copied before the step, since `e` may no longer be valid after it.
    SequenceId id = e.id;
    if (!Step(e)) {
      auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& x) { return x.id == id; });
      if (it != entries_.end()) {
        it->running = false;
        Destroy(*it);
      }
    }
  }
  Compact();
}

// Running entries stay even when stopped, because Step still has to find them by their handle.
void Sequencer::Compact() {
  for (auto& e : entries_)
    if (e.stopped && e.handle && !e.running) {
      e.handle.destroy();
      e.handle = {};
    }
  entries_.erase(
      std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stopped && !e.running; }),
      entries_.end());
}

}  // namespace engine
