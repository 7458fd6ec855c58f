/*
 * Stamps each beacon with a rising number as it is shown, so that the leader is the listed beacon
 * with the highest stamp.
 */
#include "levels/shown_beacons.h"

#include "levels/goal_beacon.h"
#include "platform/core/slot_list.h"

using namespace engine;

void ShownBeacons::Show(GoalBeacon& b) {
  b.shownOrder_ = ++lastShown_;
  AddToSlotList(shown_, b, [](GoalBeacon& g) -> uint32_t& { return g.shownSlot_; });
}

void ShownBeacons::Hide(GoalBeacon& b) {
  RemoveFromSlotList(shown_, b, [](GoalBeacon& g) -> uint32_t& { return g.shownSlot_; });
}

GoalBeacon* ShownBeacons::Leading() const {
  GoalBeacon* best = nullptr;
  // The stamp decides, not the list position; beacons awaiting destruction are passed over.
  for (GoalBeacon* b : shown_)
    if (!b->IsDestroyPending() && (!best || b->shownOrder_ > best->shownOrder_)) best = b;
  return best;
}
