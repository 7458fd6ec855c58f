/*
 * Runs the hold-to-fill step of the blood test. Update watches the shared drop count to reveal the
 * button, then adds to the bar while the press flag is set. The release handler reads the fill to
 * decide between bringing the hand back and starting the closing sequence.
 */
#include "exams/blood_test.h"

#include "exams/droper2_shadow.h"
#include "exams/module_root.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

using namespace engine;

void BloodTest::Reflect(TypeBuilder<BloodTest>& b) {
  b.Field("button", &BloodTest::button)
      .Field("hand", &BloodTest::hand)
      .Field("Tube", &BloodTest::Tube)
      .Field("Bar", &BloodTest::Bar)
      .Field("noteText", &BloodTest::noteText)
      .Field("fade", &BloodTest::fade)
      .Field("fullSeconds", &BloodTest::fullSeconds)
      .Handler("Pointer_Down", &BloodTest::Pointer_Down)
      .Handler("Pointer_Up", &BloodTest::Pointer_Up)
      .Sequence("Finish", &BloodTest::Finish);
}

void BloodTest::OnEnable() { Droper2Shadow::dropCount = 0; }

// The fill grows by the frame's share of the full hold: with the default 12 seconds, a 0.03 s
// frame adds 0.0025. Separate holds therefore add up.
void BloodTest::Update() {
  if (Droper2Shadow::dropCount >= kDropsForTest && !ischeck) {
    button->SetActive(true);
    ischeck = true;
  }
  // No hold at all (0 s or less) fills the bar at the first held frame.
  if (ischeck2) Bar->fillAmount += fullSeconds > 0 ? GetEngine().GetTime().DeltaTime() / fullSeconds : 1.0f;
}

void BloodTest::Pointer_Down() {
  ischeck2 = true;
  hand->SetActive(false);
  Tube->Require<Animator>().SetEnabled(true);
}

void BloodTest::Pointer_Up() {
  ischeck2 = false;
  Tube->Require<Animator>().SetEnabled(false);
  if (Bar->fillAmount != 1) {
    hand->SetActive(true);
    return;
  }
  Log::Info("Test Completed");
  noteText->SetText("<color=green>Test Completed</color>");
  StartSequence(Finish(), "Finish");
}

// The two seconds leave the note on screen before the fade object comes on and the module root
// goes off.
Sequence BloodTest::Finish() {
  co_await Wait::Seconds(2);
  fade->SetActive(true);
  game::ModuleRootOf(*this).SetActive(false);
}
