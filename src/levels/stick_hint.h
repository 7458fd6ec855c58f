// The hand on the on-screen stick that shows a child which way to push
// when the walk to the goal (see GoalBeacon) has not got any closer for a
// while: it glides from the stick's centre the way to go, rests, and
// starts over. The way is the first bend of the walkable path to the goal
// (round walls, through doors), turned into the stick's frame by the
// camera, so pushing where the hand goes walks that way.
//
// Idle time runs while the doctor gets no closer (see IdleProgress); the
// hand goes the moment the child pushes the stick anew or gets closer,
// and while any object of `hideWhileActive` (a panel, a talk) is shown or
// the stick is hidden.
#pragma once
#include <vector>

#include "levels/idle_progress.h"
#include "platform/reflect/builder.h"

class GoalBeacon;

class StickHint : public engine::Component {
  ENGINE_COMPONENT(StickHint, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<StickHint>& b);

  engine::Ref<engine::SceneObject> hand;   // drawn with its fingertip at its origin
  engine::Ref<engine::SceneObject> stick;  // the joystick the hand shows on
  engine::Ref<engine::Transform> player;   // who walks to the goal
  float delay = 5;                         // seconds without progress before the hand shows
  float progressDistance = 0.5f;           // metres closer that count as progress
  float reach = 0.8f;                      // how far the hand glides, a fraction of the stick's radius
  float glideSeconds = 1.0f;               // one glide out from the centre
  std::vector<engine::Ref<engine::SceneObject>> hideWhileActive;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool Showing() const { return showing_; }
  // The stick's direction (x right, y up, length 1) that walks toward the
  // goal now; false when there is no goal or no camera.
  bool PushDirection(engine::Vec2& out);

 private:
  void Hide();
  void Restart();
  void Measure(GoalBeacon& goal);
  void Place(engine::Vec2 direction);
  guidance::IdleProgress progress_;
  engine::Ref<GoalBeacon> goal_;
  engine::Vec3 toward_;  // the next bend of the path to the goal
  float distance_ = 0;   // along the path
  float sinceMeasure_ = 1e9f;
  float shown_ = 0;
  bool showing_ = false;
};
