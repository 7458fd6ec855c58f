/*
 * Start queues DestroySelf by its registered name with `time` as the delay, and that call destroys
 * the whole owner object.
 */
#include "clinic/auto_destroy.h"

#include "platform/runtime/engine.h"

void autoDestroy::Reflect(engine::TypeBuilder<autoDestroy>& b) {
  b.Field("time", &autoDestroy::time).Timed("DestroySelf", &autoDestroy::DestroySelf);
}

void autoDestroy::Start() { Invoke("DestroySelf", time); }
void autoDestroy::DestroySelf() { GetEngine().Destroy(&Owner()); }
