/*
 * Calls engine::TypeOf once for each scripting component, grouped by role. The results are
 * dropped, so the calls matter only for their effect. A further component needs both its header
 * above and a line in one of the groups. Helpers that are not components, such as ObjectManager
 * and RandomStream, have no line here.
 */
#include "scripting/register_scripting.h"

#include "scripting/anim_trigger.h"
#include "scripting/animation_event_smb.h"
#include "scripting/bpik.h"
#include "scripting/cam_lookat.h"
#include "scripting/camera_look_at.h"
#include "scripting/collider_trigger_event.h"
#include "scripting/custom_animator_ik.h"
#include "scripting/destroyer.h"
#include "scripting/disable_object_on_disable.h"
#include "scripting/disable_object_on_enable.h"
#include "scripting/door_open.h"
#include "scripting/enable_object_on_enable.h"
#include "scripting/event_manager.h"
#include "scripting/floating_up_down.h"
#include "scripting/follow_target.h"
#include "scripting/generic_animation_event.h"
#include "scripting/href_manager.h"
#include "scripting/invoke_event_after_wait.h"
#include "scripting/look_at_trigger_point.h"
#include "scripting/on_enable_anim.h"
#include "scripting/on_enable_btn.h"
#include "scripting/on_enable_tween.h"
#include "scripting/on_event.h"
#include "scripting/pe_destory_timed.h"
#include "scripting/rotate.h"
#include "scripting/rotate_around_target.h"
#include "scripting/scroll_texture.h"
#include "scripting/set_activefalse.h"
#include "scripting/teleport.h"
#include "scripting/text_input.h"
#include "scripting/trigger_event.h"
#include "scripting/turn_color.h"

namespace game {

void RegisterScripting() {
  using engine::TypeOf;
  // Relays of triggers, animation events and timers.
  TypeOf<TriggerEvent>();
  TypeOf<ColliderTriggerEvent>();
  TypeOf<AnimTrigger>();
  TypeOf<OnEvent>();
  TypeOf<AnimationEventSMB>();
  TypeOf<GenericAnimationEvent>();
  // Its list holds HyperLinkDetails, a plain struct described through a StructBuilder, so that
  // type is not listed separately.
  TypeOf<HrefManager>();
  // Has no fields to describe, but is listed because scene data may carry it.
  TypeOf<InvokeEventAfterWait>();
  // Teleport and TurnColor, listed further down, listen to this type's click event; they subscribe
  // when enabled, not here.
  TypeOf<EventManager>();
  // Switching and moving objects.
  TypeOf<EnableObjectOnEnable>();
  TypeOf<DisableObjectOnEnable>();
  TypeOf<DisableObjectOnDisable>();
  TypeOf<OnEnableBtn>();
  TypeOf<OnEnableAnim>();
  TypeOf<OnEnableTween>();
  TypeOf<TextInput>();
  TypeOf<SetActivefalse>();
  TypeOf<Destroyer>();
  // Another type with an empty Reflect, listed like InvokeEventAfterWait.
  TypeOf<PEDestoryTimed>();
  TypeOf<FloatingUpDown>();
  TypeOf<Rotate>();
  TypeOf<RotateAroundTarget>();
  TypeOf<ScrollTexture>();
  TypeOf<TurnColor>();
  TypeOf<Teleport>();
  TypeOf<DoorOpen>();
  // Aiming and posing.
  TypeOf<CamLookat>();
  TypeOf<CameraLookAt>();
  TypeOf<FollowTarget>();
  TypeOf<LookAtTriggerPoint>();
  TypeOf<CustomAnimatorIK>();
  TypeOf<BPIK>();
}

}  // namespace game
