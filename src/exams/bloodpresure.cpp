/*
 * Works the gauge by tweening the red bar's vertical scale. A press records the height its step
 * aims for and when it arrives; the release uses both to pick the height it sinks from, then
 * either measures or leaks.
 */
#include "exams/bloodpresure.h"

#include <algorithm>

#include "exams/module_root.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

using namespace engine;

void bloodpresure::Reflect(TypeBuilder<bloodpresure>& b) {
  b.Field("RedBar", &bloodpresure::RedBar)
      .Field("Hand", &bloodpresure::Hand)
      .Field("Limit", &bloodpresure::Limit)
      .Field("Notification_Txt", &bloodpresure::Notification_Txt)
      .Field("fade", &bloodpresure::fade)
      .Handler("DownState", &bloodpresure::DownState)
      .Handler("UpState", &bloodpresure::UpState)
      .Sequence("Measure", &bloodpresure::Measure);
}

void bloodpresure::ScaleBarTo(float y) {
  GetEngine().GetSystem<Tweens>()->Scale(RedBar->GetTransform(), {1, y, 1}, kTweenSeconds);
}

// The top is tested before the step is added, so a press at 9.4 still pumps to 9.9.
void bloodpresure::DownState() {
  Hand->SetActive(false);
  float y = RedBar->GetTransform().LocalScale().y;
  if (y < kTop) {
    ScaleBarTo(y + Limit);
    pumpTop_ = y + Limit;
    pumpEndsAt_ = GetEngine().GetTime().TimeSinceStart() + kTweenSeconds;
  }
}

// A tap from 1.0 aims at 1.5; released at once it counts as 1.5 and sinks to 1.2, a gain of 0.2.
float bloodpresure::BarAtRelease() const {
  float y = RedBar->GetTransform().LocalScale().y;
  if (GetEngine().GetTime().TimeSinceStart() < pumpEndsAt_) return std::max(y, pumpTop_);
  return y;
}

void bloodpresure::UpState() {
  float y = BarAtRelease();
  // Forgets the step, since a press at the top records none and its release must not reuse an
  // older target.
  pumpEndsAt_ = -1;
  if (y > kMeasure) {
    ScaleBarTo(y - Limit);
    StartSequence(Measure(), "Measure");
  } else {
    Hand->SetActive(true);
    ScaleBarTo(y - kLeak);
  }
}

// The reading is a fixed text, not worked out from the bar's height.
Sequence bloodpresure::Measure() {
  co_await Wait::Seconds(2);
  Notification_Txt->SetText(" H : 135 L : 91");
  Animator& label = Notification_Txt->Owner().Require<Animator>();
  label.SetEnabled(true);
  label.speed = 0.4f;
  Log::Info("Blood Presuer Messured");
  co_await Wait::Seconds(4);
  game::ModuleRootOf(*this).SetActive(false);
  fade->SetActive(true);
}
