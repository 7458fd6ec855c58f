#include "levels/register_levels.h"

#include "levels/custom_scene_manager.h"
#include "levels/enable_objects_after_fade.h"
#include "levels/fade_trigger.h"
#include "levels/goal_arrow.h"
#include "levels/goal_beacon.h"
#include "levels/image_fade.h"
#include "levels/kelvaro_game_manager.h"
#include "levels/level_complete_test_trigger.h"
#include "levels/level_end_trigger.h"
#include "levels/level_hand_back.h"
#include "levels/level_info.h"
#include "levels/level_patient.h"
#include "levels/level_start.h"
#include "levels/message.h"
#include "levels/mission.h"
#include "levels/objective_reminder.h"
#include "levels/objective_setter.h"
#include "levels/on_enablewait.h"
#include "levels/set_animation_parent_and_position.h"
#include "levels/shown_beacons.h"
#include "levels/slider_and_message_manager.h"
#include "levels/stick_hint.h"
#include "levels/timming.h"
#include "platform/core/system.h"
#include "platform/reflect/builder.h"

namespace game {

void RegisterLevels() {
  using engine::TypeOf;
  TypeOf<KelvaroGameManager>();
  TypeOf<CustomSceneManager>();
  TypeOf<Mission>();
  TypeOf<ObjectiveSetter>();
  TypeOf<SliderAndMessageManager>();
  TypeOf<Message>();
  TypeOf<ImageFade>();
  TypeOf<OnEnablewait>();
  TypeOf<LevelInfo>();
  TypeOf<SetAnimationParentAndPosition>();
  TypeOf<LevelCompleteTestTrigger>();
  TypeOf<LevelEndTrigger>();
  TypeOf<LevelStart>();
  TypeOf<FadeTrigger>();
  TypeOf<EnableObjectsAfterFade>();
  TypeOf<timming>();
  TypeOf<LevelHandBack>();
  TypeOf<LevelPatient>();
  // Finding the way: the goal's beacon, the arrow at the edge, the hand on
  // the stick and the reminder of the objective.
  TypeOf<GoalBeacon>();
  TypeOf<GoalArrow>();
  TypeOf<StickHint>();
  TypeOf<ObjectiveReminder>();
  // Which goal leads, kept per engine; it does nothing in the frame's phases.
  engine::SystemRegistry::Get().Add<ShownBeacons>(engine::GameSystemOrder(10));
}

}  // namespace game
