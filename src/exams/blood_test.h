// The blood test's test button: shown once two drops are in, held until the
// progress bar is full; a release with a full bar completes the test and
// closes the module, an early one keeps the fill. Each opening of the test
// panel starts from no drops (the count lives as long as the game, so a
// replayed level would otherwise find the last play's drops), and two drops
// that land in one frame (two fingers on the drop button) still open the
// test: it needs at least two drops, not exactly two.
#pragma once
#include "platform/reflect/builder.h"
#include "platform/schedule/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class BloodTest : public engine::Component {
  ENGINE_COMPONENT(BloodTest, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<BloodTest>& b);
  engine::Ref<engine::SceneObject> button;
  engine::Ref<engine::SceneObject> hand;
  engine::Ref<engine::SceneObject> Tube;  // the test tube's animation runs while the button is held
  engine::Ref<engine::Image> Bar;
  engine::Ref<engine::Text> noteText;
  engine::Ref<engine::SceneObject> fade;
  bool ischeck = false;   // the button has been shown
  bool ischeck2 = false;  // the button is held

  static constexpr int kDropsForTest = 2;
  // Seconds of holding for a full bar; a child's level sets a shorter hold.
  float fullSeconds = 12;

  void OnEnable() override;
  void Update() override;
  void Pointer_Down();
  void Pointer_Up();

 private:
  engine::Sequence Finish();
};
