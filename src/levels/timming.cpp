/*
 * Takes each frame's delta time off count, shows the rest on the slider and reports the failure to
 * the gameplay manager.
 */
#include "levels/timming.h"

#include "foundation/singleton_rules.h"
#include "levels/kelvaro_game_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"

using namespace engine;

Ref<timming> timming::instance;
int timming::a = 0;

void timming::Reflect(TypeBuilder<timming>& b) {
  b.Field("TimeSlider", &timming::TimeSlider)
      .Field("count", &timming::count)
      .Handler("TimeToAssign", &timming::TimeToAssign);
}

void timming::Start() {
  singleton::RegisterAlways(instance, this);
  TimeSlider->maxValue = count;
}

void timming::Update() {
  count -= GetEngine().GetTime().DeltaTime();
  a = int(count);
  TimeSlider->SetValue(count);
  // The cast cuts off the fraction, so 1.2 gives 1 and 0.9 gives 0; `fail` keeps later frames from
  // reporting again.
  if (a == 0 && !fail) {
    Log::Info("Level Failed For Time Over");
    fail = true;
    KelvaroGameManager::instance->LevelFailed();
  }
}

void timming::TimeToAssign(float time) { count = time; }
