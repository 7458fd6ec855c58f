/*
 * Keeps delayed and repeating handler calls in one unsorted list and runs those that have come
 * due. Cancelling only marks an entry; RunDue skips marked entries and erases them at the end of
 * its pass, so Size can still count them until then.
 */
#include "platform/schedule/timers.h"

#include <algorithm>

#include "platform/reflect/type_info.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component.h"

namespace engine {

void TimerQueue::Schedule(Component& owner, const HandlerInfo& handler, double due, float rate, uint64_t frame) {
  entries_.push_back({Ref<Component>(&owner), &handler, due, rate, frame, nextSeq_++, false});
}

void TimerQueue::Cancel(const Component& owner) {
  for (auto& e : entries_)
    if (e.owner.Get() == &owner) e.cancelled = true;
}

void TimerQueue::Cancel(const Component& owner, const std::string& handler) {
  for (auto& e : entries_)
    if (e.owner.Get() == &owner && e.handler->name == handler) e.cancelled = true;
}

bool TimerQueue::Has(const Component& owner) const {
  for (const auto& e : entries_)
    if (!e.cancelled && e.owner.Get() == &owner) return true;
  return false;
}

bool TimerQueue::Has(const Component& owner, const std::string& handler) const {
  for (const auto& e : entries_)
    if (!e.cancelled && e.owner.Get() == &owner && e.handler->name == handler) return true;
  return false;
}

void TimerQueue::RunDue(Engine& engine, double now, uint64_t frame) {
  std::vector<std::pair<double, uint64_t>> due;  // (due, seq) of the calls to run
  // Picks the calls before running any, so one scheduled by a handler with this same frame number
  // waits for a later pass.
  for (const auto& e : entries_)
    if (!e.cancelled && e.frame < frame && e.due <= now + kTimeSlack) due.emplace_back(e.due, e.seq);
  if (!due.empty()) {
    std::sort(due.begin(), due.end());
    for (const auto& [when, seq] : due) {
      // Entries may be added while calls run; look the entry up each time.
      auto it = std::find_if(entries_.begin(), entries_.end(), [s = seq](const Entry& e) { return e.seq == s; });
      // A handler run earlier in this pass may have cancelled this one.
      if (it == entries_.end() || it->cancelled) continue;
      Component* owner = it->owner.Get();
      const HandlerInfo* h = it->handler;
      if (!owner) {
        it->cancelled = true;
        continue;
      }
      // The next due time counts from the old one, not from `now`: with due 1.0, rate 0.5 and now
      // 2.2 it runs once, becomes due at 1.5 and catches up one call a frame.
      if (it->rate > 0) {
        it->due += it->rate;
        it->frame = frame;  // at most once a frame
      } else {
        it->cancelled = true;
      }
      // `it` must not be used from here on: a handler that schedules can reallocate entries_.
      engine.Guard(owner, "timed call " + h->name, [&] { h->call(*owner, HandlerArg{}); });
    }
  }
  entries_.erase(
      std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled || !e.owner; }),
      entries_.end());
}

}  // namespace engine
