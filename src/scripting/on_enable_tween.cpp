/*
 * OnEnable only starts the move, with a duration of 1; the engine's tween system carries it on
 * from there.
 */
#include "scripting/on_enable_tween.h"

#include "platform/runtime/engine.h"
#include "platform/tween/tweens.h"

void OnEnableTween::Reflect(engine::TypeBuilder<OnEnableTween>& b) { b.Field("SetPos", &OnEnableTween::SetPos); }

void OnEnableTween::OnEnable() { GetEngine().GetSystem<engine::Tweens>()->Move(GetTransform(), SetPos, 1); }
