/*
 * Times how long the goal has not come closer.
 */
#include "levels/idle_progress.h"

#include "platform/core/time.h"

namespace guidance {

void IdleProgress::Reset(float distance) {
  idle_ = 0;
  best_ = distance;
}

bool IdleProgress::Step(float dt, bool pushing, float distance) {
  const bool newPush = pushing && !pushing_;
  pushing_ = pushing;
  // best_ changes only in Reset, so small gains add up: from 10, reaching 9.5 restarts the wait,
  // 9.7 does not.
  if (best_ < 0 || newPush || distance <= best_ - progressDistance) {
    Reset(distance);
    return false;
  }
  idle_ += dt;
  return idle_ + engine::kTimeSlack >= delay;
}

}  // namespace guidance
