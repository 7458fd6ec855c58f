// Fitting the braces: brackets, rubbers and their trays.
#include <gtest/gtest.h>

#include <cmath>

#include "clinic/braces_drag.h"
#include "clinic/braces_ruber_drage.h"
#include "clinic/braces_tray_empty.h"
#include "late_steps_fixture.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider2d.h"
#include "platform/tween/tweens.h"
#include "platform/ui/event_trigger.h"

using namespace engine;
using namespace late_steps_test;

namespace {

// Builds the JSON of a draggable piece whose EventTrigger sends Drag and EndDrag to the piece's
// own component, addressed by path and type, as in /Canvas/Tray/Bracket#BracesDrag. The path is
// fixed, so the piece has to be placed under Tray for its handlers to be found.
std::string Piece(const std::string& name, const std::string& type, const std::string& tag, float x, float y,
                  float angle = 0) {
  std::string handlers = R"({"type": "EventTrigger", "triggers": [
      {"eventID": "Drag", "callback": [{"target": "/Canvas/Tray/)" +
                         name + "#" + type + R"(", "method": "OnUIDrag"}]},
      {"eventID": "EndDrag", "callback": [{"target": "/Canvas/Tray/)" +
                         name + "#" + type + R"(", "method": "OnUIEndDrag"}]}]},
    )" + std::string(kSilentChime) +
                         R"(, {"type": "ToolController"},
    {"type": ")" + type + R"(", "OtherTag": ")" +
                         tag + R"(", "Pointer": "/Canvas/Hint"})";
  return Body(name, x, y, 30, 30, handlers, "", R"("rotation": [0, 0, )" + std::to_string(angle) + "],");
}

// The slot sits at the screen centre; the tray with its piece to the left.
std::string BracesScene(const std::string& piece) {
  // The piece is a child of the tray, so its position is relative to -200: a piece at x 0 starts
  // 200 px left of the slot.
  return Box("Slot", 0, 0, 40, 40, "", "", false, R"("tag": "BraceSlot",)") + "," +
         Plain("Tray", R"("position": [-200, 0, 0],)", piece) + "," + Plain("Hint");
}

// Queues one pointer event and runs a step to have it handled. Coordinates are offsets from the
// screen centre, so (-200, 0) is sent as (440, 360).
void Pointer(LateSteps& t, PointerEventType type, float x, float y) {
  t.E().GetInput().QueuePointer({type, {640 + x, 360 + y}});
  t.Steps(1);
}

TEST_F(LateSteps, BracketLocksOntoItsSlotInTheFirstFrameOfOverlapAndIgnoresTheRelease) {
  Load(BracesScene(Piece("Bracket", "BracesDrag", "BraceSlot", 0, 0)));
  SceneObject& bracket = At("/Canvas/Tray/Bracket");
  Pointer(*this, PointerEventType::Down, -200, 0);
  // 20 px a frame: at -40 the bracket's edge is 5 px short of the slot's.
  for (float x = -180; x <= -40; x += 20) Pointer(*this, PointerEventType::Move, x, 0);
  EXPECT_FALSE(Active("/Canvas/Hint"));
  EXPECT_FLOAT_EQ(Pos("/Canvas/Tray/Bracket").x, -40);
  EXPECT_EQ(bracket.Parent()->Name(), "Tray");
  // At -20 the 30 px bracket reaches from -35 to -5, past the slot's left edge at -20. Locking
  // makes it a child of the slot, hence the new path below.
  Pointer(*this, PointerEventType::Move, -20, 0);
  EXPECT_EQ(Pos("/Canvas/Slot/Bracket"), (Vec3{0, 0, 0}));
  EXPECT_EQ(LogCount("Bracess On Point"), 1u);
  // Both colliders go off, and so do the piece's event trigger and drag component, which leaves
  // the later pointer events nothing to move.
  EXPECT_FALSE(bracket.Require<BoxCollider2D>().Enabled());
  EXPECT_FALSE(At("/Canvas/Slot").Require<BoxCollider2D>().Enabled());
  EXPECT_FALSE(bracket.Require<EventTrigger>().Enabled());
  EXPECT_FALSE(bracket.Require<BracesDrag>().Enabled());
  EXPECT_TRUE(bracket.Require<AudioSource>().IsPlaying());
  // The pointer is still held and moves on past the slot; neither this nor the release may pull
  // the bracket off.
  Pointer(*this, PointerEventType::Move, 60, 30);
  Pointer(*this, PointerEventType::Up, 60, 30);
  Steps(3);
  EXPECT_EQ(Pos("/Canvas/Slot/Bracket"), (Vec3{0, 0, 0}));
  EXPECT_EQ(LogCount("sssss"), 0u) << "no snap-back";
  EXPECT_TRUE(bracket.Require<AudioSource>().IsPlaying());
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(LateSteps, BracketReleasedShortOfItsSlotSnapsBackAndStopsItsSound) {
  Load(BracesScene(Piece("Bracket", "BracesDrag", "BraceSlot", 0, 0)));
  Pointer(*this, PointerEventType::Down, -200, 0);
  // The bracket's right edge is now at -85, 65 px short of the slot, so there has been no contact.
  Pointer(*this, PointerEventType::Move, -100, 0);
  // Played by hand so that the release has a sound to stop; otherwise the check below would hold
  // without it.
  Get<AudioSource>("/Canvas/Tray/Bracket").Play();
  Pointer(*this, PointerEventType::Up, -100, 0);
  EXPECT_NEAR(Pos("/Canvas/Tray/Bracket").x, -200, 0.5f);
  EXPECT_FALSE(Get<AudioSource>("/Canvas/Tray/Bracket").IsPlaying());
  EXPECT_TRUE(Get<BracesDrag>("/Canvas/Tray/Bracket").Enabled());
}

TEST_F(LateSteps, RubberPlacedOnItsSlotEndsUpright) {
  struct Case {
    float angle;
    const char* tag;
    bool placed;
  };
  // Three starting angles, one of them negative and one beyond a right angle, then a piece whose
  // tag does not match the slot's and which must stay as it was.
  const Case cases[] = {
      {30, "BraceSlot", true}, {-45, "BraceSlot", true}, {135, "BraceSlot", true}, {30, "OtherSlot", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.angle) + " " + c.tag);
    Restart();
    // Already overlapping: the contact comes with the first physics step.
    Load(BracesScene(Piece("Rubber", "BracesRuberDrage", c.tag, 190, 10, c.angle)));
    // An x of 190 from the tray at -200 is -10 from the centre, so the rubber lies across the slot
    // from the start and no drag is needed.
    Steps(2);
    SceneObject& rubber = c.placed ? At("/Canvas/Slot/Rubber") : At("/Canvas/Tray/Rubber");
    float z = rubber.GetTransform().EulerAngles().z;
    if (c.placed) {
      // Maps the angle to the range around zero, so that a value just below 360 counts as upright:
      // 359.9995 + 180 leaves 179.9995 after the remainder, and so -0.0005.
      EXPECT_NEAR(std::fmod(z + 180, 360) - 180, 0, 1e-3f);
      EXPECT_EQ(Pos("/Canvas/Slot/Rubber"), (Vec3{0, 0, 0}));
      // Unlike the bracket's, the rubber's own component stays enabled; the event trigger is what
      // goes off.
      EXPECT_TRUE(rubber.Require<BracesRuberDrage>().Enabled());
      EXPECT_FALSE(rubber.Require<EventTrigger>().Enabled());
    } else {
      // Euler angles are read as 0 to 360, so a negative starting angle would be expected with 360
      // added: -45 as 315.
      EXPECT_NEAR(z, c.angle < 0 ? c.angle + 360 : c.angle, 1e-3f);
      EXPECT_EQ(LogCount("Bracess On Point"), 0u);
    }
    EXPECT_EQ(Errors(), 0u);
  }
}

TEST_F(LateSteps, EmptyBracesTrayLeavesBringsTheRubbersAndShowsTheMessageOnce) {
  Load(R"({"name": "BracesTray", "position": [200, 100, 0], "components": [{"type": "RectTransform"},
            {"type": "BracesTrayEmpty", "ruberTray": "/Canvas/RuberTray",
             "TeethsForCollider": ["/Canvas/RubberSlotA", "/Canvas/RubberSlotB"]}], "children": [)" +
       Plain("Last") + "]}," + Plain("RuberTray", R"("active": false,)") + "," + Box("RubberSlotA", -100, 0, 20, 20) +
       "," + Box("RubberSlotB", -50, 0, 20, 20));
  SceneObject& tray = At("/Canvas/BracesTray");
  for (const char* s : {"/Canvas/RubberSlotA", "/Canvas/RubberSlotB"}) Get<BoxCollider2D>(s).SetEnabled(false);
  Steps(3);
  EXPECT_FALSE(Active("/Canvas/RuberTray"));
  At("/Canvas/BracesTray/Last").SetParent(&At("/Canvas/RubberSlotA"));  // the last bracket placed
  Steps(1);
  EXPECT_TRUE(Active("/Canvas/RuberTray"));
  EXPECT_EQ(Message(), "Good job!\n Now tie the braces with the rubbers.");
  for (const char* s : {"/Canvas/RubberSlotA", "/Canvas/RubberSlotB"}) EXPECT_TRUE(Get<BoxCollider2D>(s).Enabled());
  EXPECT_EQ(E().GetSystem<Tweens>()->CountFor(tray), 1u);
  At("/Canvas/Objective").SetActive(false);  // the player pressed OK
  Steps(60);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(tray.GetTransform().Position(), (Vec3{0, 0, 0}));  // the world origin after 1 s
  EXPECT_EQ(E().GetSystem<Tweens>()->CountFor(tray), 0u);
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(LateSteps, EmptyRubbersTrayFadesAtOnceAndStraightensTheTeethASecondLaterInGameTime) {
  // The second pass stops game time, to show that the follow-up after the fade waits on the scaled
  // clock.
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    Restart();
    Load(R"({"name": "RuberTray", "components": [{"type": "RectTransform"}, {"type": "RuberTrayEmpty",
              "Fade": "/Canvas/Fade", "ItemToOff": ["/Canvas/Slots"],
              "TeethStreat": ["/Canvas/ToothA", "/Canvas/ToothB"]}], "children": [)" +
         Plain("Rubber") + "]}," + Plain("Fade", R"("active": false,)") + "," + Plain("Slots") + "," +
         Plain("ToothA", R"("rotation": [0, 0, 12],)") + "," + Plain("ToothB", R"("rotation": [0, 0, -7],)"));
    At("/Canvas/RuberTray/Rubber").SetParent(&At("/Canvas/Slots"));
    Steps(1);
    EXPECT_TRUE(Active("/Canvas/Fade"));
    // Set only after the fade has begun, so both passes reach this point in the same state.
    E().GetTime().SetTimeScale(scale);
    // The delay has to end between these 45 steps and the 10 after them: the slots are still on
    // here in both passes, and then go off only if time is running.
    Steps(45);
    EXPECT_TRUE(At("/Canvas/Slots").ActiveSelf());
    Steps(10);
    EXPECT_EQ(At("/Canvas/Slots").ActiveSelf(), scale == 0);
    for (const char* t : {"/Canvas/ToothA", "/Canvas/ToothB"}) {
      float z = At(t).GetTransform().EulerAngles().z;
      // Straight means within a thousandth of a degree of zero, from either side, since a tiny
      // negative angle reads as just under 360. The teeth start at 12 and -7, so with time stopped
      // both must fail this test.
      EXPECT_EQ(z < 1e-3f || z > 360 - 1e-3f, scale > 0) << t;
    }
    // The tray is still empty, so a fade that could start again would come back on within these
    // steps.
    At("/Canvas/Fade").SetActive(false);
    Steps(5);
    EXPECT_FALSE(Active("/Canvas/Fade")) << "the fade starts once";
  }
}

TEST_F(LateSteps, TrayBackTriggerPullsBackInEveryFrameWhileEmpty) {
  Load(R"({"name": "Tray", "components": [{"type": "RectTransform"},
            {"type": "Animator", "controller": "LateStepsTrayBack"}, {"type": "TrayBackTrigger"}],
           "children": [)" +
       Plain("Item") + "]}," + Plain("Elsewhere"));
  Animator& anim = Get<Animator>("/Canvas/Tray");
  Steps(2);
  EXPECT_FALSE(anim.GetBool("Back"));
  At("/Canvas/Tray/Item").SetParent(&At("/Canvas/Elsewhere"));
  for (int frame = 0; frame < 4; ++frame) {
    Steps(1);
    EXPECT_TRUE(anim.GetBool("Back")) << frame;
    // Cleared after each check, so a true value in the next frame must have been set anew in that
    // frame.
    anim.ResetTrigger("Back");
  }
  // The loop left the trigger cleared, so with a child back in the tray it has to stay that way.
  At("/Canvas/Elsewhere/Item").SetParent(&At("/Canvas/Tray"));
  Steps(2);
  EXPECT_FALSE(anim.GetBool("Back"));
}

}  // namespace
