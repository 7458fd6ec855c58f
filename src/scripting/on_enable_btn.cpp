/*
 * OnEnable switches Nabur off through an unchecked reference, so it has to be set.
 */
#include "scripting/on_enable_btn.h"

#include "platform/scene/scene_object.h"

void OnEnableBtn::Reflect(engine::TypeBuilder<OnEnableBtn>& b) { b.Field("Nabur", &OnEnableBtn::Nabur); }

void OnEnableBtn::OnEnable() { Nabur->SetActive(false); }
