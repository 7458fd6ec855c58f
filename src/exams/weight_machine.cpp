/*
 * Ties the weighing Animator to the press: it runs while the scale is held and stops on release.
 * Animation_Triiger writes the result, clears ischeck and queues the fade, so a release after that
 * no longer brings the hand back.
 */
#include "exams/weight_machine.h"

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void WeightMachine::Reflect(TypeBuilder<WeightMachine>& b) {
  b.Field("Notification", &WeightMachine::Notification)
      .Field("Hand", &WeightMachine::Hand)
      .Field("fadePanel", &WeightMachine::fadePanel)
      .Field("shownWeight", &WeightMachine::shownWeight)
      .Handler("Pointer_Down", &WeightMachine::Pointer_Down)
      .Handler("Pointer_Up", &WeightMachine::Pointer_Up)
      .Handler("Animation_Triiger", &WeightMachine::Animation_Triiger)
      .Timed("Fade", &WeightMachine::Fade);
}

void WeightMachine::Pointer_Down() {
  Hand->SetActive(false);
  Owner().Require<Animator>().SetEnabled(true);
}

void WeightMachine::Pointer_Up() {
  Owner().Require<Animator>().SetEnabled(false);
  if (ischeck) Hand->SetActive(true);
}

void WeightMachine::Animation_Triiger() {
  Notification->SetText(shownWeight);
  ischeck = false;
  Log::Info("Weight Is done");
  // Runs Fade by the name that Reflect registers with Timed, so both strings must stay equal.
  Invoke("Fade", 2);
}

void WeightMachine::Fade() { fadePanel->SetActive(true); }
