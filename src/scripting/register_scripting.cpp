#include "scripting/register_scripting.h"

#include "scripting/anim_trigger.h"
#include "scripting/animation_event_smb.h"
#include "scripting/collider_trigger_event.h"
#include "scripting/event_manager.h"
#include "scripting/generic_animation_event.h"
#include "scripting/href_manager.h"
#include "scripting/invoke_event_after_wait.h"
#include "scripting/on_event.h"
#include "scripting/trigger_event.h"

namespace game {

void RegisterScripting() {
  using engine::TypeOf;
  TypeOf<TriggerEvent>();
  TypeOf<ColliderTriggerEvent>();
  TypeOf<AnimTrigger>();
  TypeOf<OnEvent>();
  TypeOf<AnimationEventSMB>();
  TypeOf<GenericAnimationEvent>();
  TypeOf<HrefManager>();
  TypeOf<InvokeEventAfterWait>();
  TypeOf<EventManager>();
}

}  // namespace game
