// Instruments and the plaque, cavity and brushing step detectors.
#include <gtest/gtest.h>

#include "clinic/drag_handeler.h"
#include "clinic/next_tool.h"
#include "clinic/pointer_check.h"
#include "clinic/tool_controller.h"
#include "clinic/tool_drage.h"
#include "clinic/yello_teeth_check.h"
#include "clinic/yellow_tooth_check.h"
#include "late_steps_fixture.h"
#include "platform/physics/collider2d.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

using namespace engine;
using namespace late_steps_test;

namespace {

// These texts are compared whole with the objective panel, line break and the space after it
// included. The first three come from PointerCheck, chosen by its two dialog switches; the fourth
// appears when nextTool ends the brushing step.
const char* kPlaque = "The plaque is off!\n Next, let's take out the cavities.";
const char* kCavity = "Well done! The cavity is out now.";
const char* kFilled = "Great going!\n The cavities are filled. Let's clean the teeth.";
const char* kBrushed = "That's done.\n Now the gum needs an anaesthesia, so that the bad tooth can come out.";

// The let-go flags and the fade counter are static, so they outlive the engine and would carry
// over from one test to the next. SetUp clears them; Restart goes straight to the engine's own
// SetUp and leaves them as they are, so a test with a table of cases must reset what it depends on
// itself.
struct StepTest : LateSteps {
  void SetUp() override {
    LateSteps::SetUp();
    PointerCheck::ischek = false;
    nextTool::toothbrush = false;
    yelloTeethCheck::Counter = 0;
  }
  // A step container with `targets` children, its group and the next one.
  void LoadCheck(int targets, const std::string& fields) {
    // With `targets` 0 the string stays empty and Check gets no children, so the step has nothing
    // left to wait for but the let-go flag.
    std::string kids;
    for (int i = 0; i < targets; ++i) kids += (i ? "," : "") + Plain("T" + std::to_string(i));
    // `fields` is pasted right behind the SkipFlow array, so a non-empty value must begin with a
    // comma. Check sits inside Group, the very object it hides on completion, while Next, Arrow
    // and Skipped start inactive so that finding them active proves the step switched them on.
    Load(Plain("Group", "",
               R"({"name": "Check", "components": [{"type": "RectTransform"}, {"type": "PointerCheck",
           "Next": "/Canvas/Next", "previous": "/Canvas/Group", "NextArrows": ["/Canvas/Arrow"],
           "SkipFlow": [{"target": "/Canvas/Skipped", "method": "SetActive", "arg": true}])" +
                   fields + "}], \"children\": [" + kids + "]}") +
         "," + Plain("Next", R"("active": false,)") + "," + Plain("Arrow", R"("active": false,)") + "," +
         Plain("Skipped", R"("active": false,)"));
  }
};

TEST_F(StepTest, AStepMessageIsChosenByItsTwoSwitches) {
  struct Case {
    const char* fields;
    const char* message;
  };
  // Both switches together give the cavity text, so DialogCehck takes precedence over
  // toothbrushDailog.
  for (const Case& c :
       {Case{"", kPlaque}, Case{R"(, "DialogCehck": true)", kCavity}, Case{R"(, "toothbrushDailog": true)", kFilled},
        Case{R"(, "DialogCehck": true, "toothbrushDailog": true)", kCavity}}) {
    SCOPED_TRACE(c.fields);
    Restart();
    // Load already runs a frame, and a flag left true by the previous case could complete the step
    // there, before the timing below begins.
    PointerCheck::ischek = false;
    LoadCheck(0, c.fields);
    PointerCheck::ischek = true;
    // 40 frames of 1/60 s make about 0.67 s: past the 0.5 s message delay, but well short of the 2
    // s after which the group is swapped.
    Frames(40, 1.0f / 60);
    EXPECT_EQ(Message(), c.message);
  }
}

TEST_F(StepTest, AStepCompletesOnlyWhenItsTargetsAreGoneAndAnInstrumentWasLetGo) {
  LoadCheck(1, "");
  PointerCheck::ischek = true;
  // 30 steps are 0.6 s, longer than the message delay, so an empty panel means the step has not
  // completed rather than that its message is still pending.
  Steps(30);
  EXPECT_EQ(Message(), "");  // a target is left
  E().Destroy(Find("/Canvas/Group/Check/T0"));
  PointerCheck::ischek = false;  // still held
  Steps(30);
  EXPECT_EQ(Message(), "");
  PointerCheck::ischek = true;  // let go
  Steps(1);
  // Completion uses up the flag, so one release of an instrument completes one step. The delays
  // below count from this frame.
  EXPECT_FALSE(PointerCheck::ischek);
  Steps(24);  // 0.48 s
  EXPECT_EQ(Message(), "");
  // Steps 25 and 26 after completion reach 0.52 s. Stopping one step short of the limit and then
  // going one past it keeps float rounding of the summed time from deciding the result.
  Steps(2);
  EXPECT_EQ(Message(), kPlaque);
  Steps(73);  // 1.98 s
  EXPECT_TRUE(Active("/Canvas/Group"));
  // 24 + 2 + 73 + 2 = 101 steps, or 2.02 s after completion: the group is hidden, and the next
  // group and its arrow are shown.
  Steps(2);
  EXPECT_FALSE(Active("/Canvas/Group"));
  EXPECT_TRUE(Active("/Canvas/Next"));
  EXPECT_TRUE(Active("/Canvas/Arrow"));
}

TEST_F(StepTest, ASecondCheckFiresSkipFlowTwoAndAHalfSecondsAfterCompletion) {
  LoadCheck(0, R"(, "scndCheck": true)");
  PointerCheck::ischek = true;
  Steps(1);  // schedules the second event only
  // The flag is still up because this frame spent itself on scheduling SkipFlow; ordinary
  // completion follows one frame later, which shifts the message and the group swap by one step
  // against the previous test.
  EXPECT_TRUE(PointerCheck::ischek);
  Steps(26);  // message 0.5 s after the following frame
  EXPECT_EQ(Message(), kPlaque);
  // 1 + 26 + 75 = 102 frames. Completion came in frame 2, so its 2 s delay ends here, while
  // SkipFlow, scheduled in frame 1, is not due until about frame 126.
  Steps(75);  // 2.04 s
  EXPECT_TRUE(Active("/Canvas/Next"));
  EXPECT_FALSE(Active("/Canvas/Skipped"));
  Steps(24);  // 2.52 s
  EXPECT_TRUE(Active("/Canvas/Skipped"));
}

// The brushing step: a counter object and its groups.
struct Brushing : StepTest {
  // The counter lives inside the group it hides, and Next starts inactive, so the swap can be read
  // from the two active states.
  void LoadCounter() {
    Load(Plain("Brushing", "", R"({"name": "Counter", "components": [{"type": "RectTransform"},
           {"type": "nextTool", "Next": "/Canvas/Next", "Previous": "/Canvas/Brushing"}]})") +
         "," + Plain("Next", R"("active": false,)"));
  }
};

TEST_F(Brushing, SixteenFadesAndALetGoBrushCompleteTheStep) {
  LoadCounter();
  // The counter is set directly in place of sixteen overlays being brushed away; nextTool reads
  // just the shared count and the let-go flag.
  yelloTeethCheck::Counter = 16;
  nextTool::toothbrush = false;
  // 50 steps are a full second, twice the delay of the swap, so the group staying visible shows
  // that the false flag holds the step back.
  Steps(50);
  EXPECT_TRUE(Active("/Canvas/Brushing"));  // still held
  nextTool::toothbrush = true;
  Steps(24);
  EXPECT_TRUE(Active("/Canvas/Brushing"));
  // The swap falls between 0.48 s and 0.52 s after the release. The counter goes back to 0 with
  // it, ready for another brushing step, and here the message comes together with the swap instead
  // of before it.
  Steps(2);
  EXPECT_FALSE(Active("/Canvas/Brushing"));
  EXPECT_TRUE(Active("/Canvas/Next"));
  EXPECT_EQ(yelloTeethCheck::Counter, 0);
  EXPECT_EQ(Message(), kBrushed);
}

TEST_F(Brushing, ASeventeenthFadeBeforeTheLetGoBlocksTheStep) {
  LoadCounter();
  yelloTeethCheck::Counter = 16;
  Steps(5);
  // The count must equal sixteen when the brush is let go; 17 does not qualify, and the 2 s waited
  // below are four times the usual delay.
  ++yelloTeethCheck::Counter;
  nextTool::toothbrush = true;
  Steps(100);
  EXPECT_TRUE(Active("/Canvas/Brushing"));
  EXPECT_EQ(Message(), "");
}

TEST_F(Brushing, AnOverlayGoesBelowATenthAndIsCountedOnce) {
  Load(Box("Tooth", 0, 0, 60, 80, "", R"({"name": "Yellow", "components": [{"type": "RectTransform"},
          {"type": "Image", "color": [1, 1, 0, 0.15]}, {"type": "yelloTeethCheck", "ischeck": true}]})"));
  Steps(3);
  EXPECT_EQ(yelloTeethCheck::Counter, 0);
  // 0.15 lay above the 0.1 limit and 0.05 lies below it. Writing the alpha directly stands in for
  // the brush, so the check is tested without an instrument.
  Get<Image>("/Canvas/Tooth/Yellow").color.a = 0.05f;
  Steps(3);
  // Three frames pass at the low alpha, yet the count is 1: the overlay is destroyed once counted.
  // The parent tooth loses its collider too, so a brush can no longer touch it.
  EXPECT_EQ(yelloTeethCheck::Counter, 1);
  EXPECT_EQ(Find("/Canvas/Tooth/Yellow"), nullptr);
  EXPECT_FALSE(Get<Collider2D>("/Canvas/Tooth").Enabled());
  EXPECT_EQ(LogCount("Yellow Teeth Counter1"), 1u);
}

TEST_F(Brushing, TheCleanTeethCheckNeverAddsAToothTwice) {
  std::string teeth;
  // The first two teeth get an overlay with alpha 0 and so start clean; the other two are fully
  // opaque.
  for (int i = 0; i < 4; ++i)
    teeth += (i ? "," : "") + Box("Tooth" + std::to_string(i), 70.0f * i, 0, 60, 80, R"({"type": "Image"})",
                                  R"({"name": "Y", "components": [{"type": "RectTransform"},
                                     {"type": "Image", "color": [1, 1, 0, )" +
                                      std::string(i < 2 ? "0" : "1") + "]}]}");
  // ExtraA and ExtraB are children of Teeth without an overlay, and they must stay out of
  // YellowTeeth, which is expected to hold the four teeth alone.
  Load(R"({"name": "Teeth", "components": [{"type": "RectTransform"},
          {"type": "YellowToothCheck", "Next": "/Canvas/Next", "Previous": "/Canvas/Brushing"}],
          "children": [)" +
       teeth + "," + Plain("ExtraA") + "," + Plain("ExtraB") + "]}," + Plain("Brushing") + "," +
       Plain("Next", R"("active": false,)"));
  auto& check = Get<YellowToothCheck>("/Canvas/Teeth");
  EXPECT_EQ(check.YellowTeeth.size(), 4u);
  EXPECT_EQ(check.cleaned.size(), 2u);
  // 100 steps are 2 s, so a check runs about every half second. The first one ran in the frame
  // that Load steps, which is why two teeth are already in the list above.
  Steps(100);  // four more checks: the clean ones are found again, not added
  EXPECT_EQ(check.cleaned.size(), 2u);
  EXPECT_EQ(LogCount("I am here trying to add"), 1u);
  EXPECT_EQ(LogCount("Trying to Compaire here with bool True"), 4u * 2);  // each later check finds both
  Get<Image>("/Canvas/Teeth/Tooth2/Y").color.a = 0;
  // A fade can overshoot below zero, so a negative alpha has to count as clean just like an exact
  // 0.
  Get<Image>("/Canvas/Teeth/Tooth3/Y").color.a = -0.5f;
  EXPECT_TRUE(Active("/Canvas/Brushing"));
  // 26 steps are 0.52 s, enough for one more check. That check adds the last two teeth and swaps
  // the groups without a further delay.
  Steps(26);
  EXPECT_FALSE(Active("/Canvas/Brushing"));
  EXPECT_TRUE(Active("/Canvas/Next"));
  EXPECT_EQ(check.cleaned.size(), 4u);
}

// An instrument over a target, driven through its handlers.
struct Instrument : StepTest {
  // `flags` follows a comma inside the ToolDrage object, so it must be non-empty and must not
  // start with one, unlike the fields of LoadCheck. The tool is centred at 0, 0, so a target
  // placed there overlaps it from the first frame.
  void LoadTool(const std::string& flags, const std::string& target) {
    Load(R"({"name": "Templates", "active": false, "components": [{"type": "RectTransform"}], "children": [
              {"name": "Fx", "components": [{"type": "RectTransform"}]}]},)" +
         Plain("Holder", "",
               Body("Tool", 0, 0, 40, 40,
                    R"({"type": "AudioSource", "clip": "Chime", "playOnAwake": false},
                                     {"type": "Animator"}, {"type": "ToolController"},
                                     {"type": "ToolDrage", "Particl": "/Canvas/Templates/Fx", "Pointer": "/Canvas/Hint", )" +
                        flags + "}")) +
         "," + Plain("Hint") + "," + target);
    // The pointer belongs to the loaded scene: Restart destroys the tool, and the pointer is valid
    // again only after another LoadTool.
    tool = &Get<ToolDrage>("/Canvas/Holder/Tool");
  }
  size_t EffectCopies() {
    size_t n = 0;
    // Copies appear at the root of the scene. The template sits below Templates, so it is not
    // included in the count.
    for (const auto& r : E().Scenes().ActiveScene()->Roots()) n += r->Name() == "Fx";
    return n;
  }
  ToolDrage* tool = nullptr;
};

TEST_F(Instrument, TheDrillFadesACavityTwiceAsFastAsTheFrameTime) {
  LoadTool(R"("OtherTag": "Cavity", "DrillTool": true)",
           Box("Cavity", 0, 0, 20, 20, R"({"type": "Image"})", "", false, R"("tag": "Cavity",)"));
  Steps(1);
  // The tool must have registered the contact before the fade is measured; otherwise the alpha
  // difference would include frames without a target.
  ASSERT_EQ(tool->ColliderObj.Get(), Find("/Canvas/Cavity"));
  float before = Get<Image>("/Canvas/Cavity").color.a;
  Frames(36, 1.0f / 60);
  // 36 frames of 1/60 s are 0.6 s, and twice that is 1.2. This is more than a full alpha of 1, so
  // the fade is also shown to run on below zero.
  EXPECT_NEAR(before - Get<Image>("/Canvas/Cavity").color.a, 1.2f, 1e-3);
}

TEST_F(Instrument, TheBrushMakesOneEffectCopyAFrameAndFadesTheOverlay) {
  LoadTool(
      R"("OtherTag": "Tooth", "YellowTeeth": true)",
      Box("Tooth", 0, 0, 60, 80, "", R"({"name": "Y", "components": [{"type": "RectTransform"}, {"type": "Image"}]})",
          false, R"("tag": "Tooth",)"));
  Steps(1);
  // The baselines are taken after the first step, since the contact may already have produced
  // copies, log lines and some fading by then.
  size_t copies = EffectCopies(), lines = LogCount("i am in Update");
  float alpha = Get<Image>("/Canvas/Tooth/Y").color.a;
  Frames(30, 1.0f / 60);
  EXPECT_EQ(EffectCopies() - copies, 30u);
  // 30 frames of 1/60 s take 0.5 off the alpha, a rate of 1 per second and half that of the drill.
  // The image faded is the child of the tagged tooth, not the tooth itself.
  EXPECT_NEAR(alpha - Get<Image>("/Canvas/Tooth/Y").color.a, 0.5f, 1e-3);
  EXPECT_EQ(LogCount("i am in Update") - lines, 30u);
}

TEST_F(Instrument, TheScraperTakesASpotAtTheFirstTouchOnly) {
  LoadTool(R"("OtherTag": "Plaque", "PlaqueTool": true)",
           Box("Spot", 0, 0, 20, 20, "", "", false, R"("tag": "Plaque",)") + "," +
               Box("Far", 300, 0, 20, 20, "", "", false, R"("tag": "Plaque",)"));
  Steps(1);
  EXPECT_EQ(Find("/Canvas/Spot"), nullptr);
  Steps(10);
  // Far carries the same tag but begins 290 units from the centre, while the tool reaches 20. The
  // tag alone is therefore not enough; the tool has to touch the spot.
  EXPECT_NE(Find("/Canvas/Far"), nullptr);
}

TEST_F(Instrument, PliersLeaveTheTeethWithoutCollidersOnlyAfterAPick) {
  for (bool pick : {true, false}) {
    SCOPED_TRACE(pick);
    Restart();
    LoadTool(R"("OtherTag": "BadTooth", "Plass": true, "Tray": "/Canvas/Tray", "TeethColiders": ["/Canvas/Other"])",
             Box("Bad", 500, 300, 20, 20, "", "", false, R"("tag": "BadTooth",)") + "," + Box("Other", 300, 0, 20, 20) +
                 "," + Plain("Tray", R"("active": false,)"));
    PointerEventData drag;
    tool->OnUIDrag(&drag);
    // Starting to drag the pliers switches off the listed colliders, so the neighbouring teeth
    // cannot get in the way of the bad one.
    EXPECT_FALSE(Get<Collider2D>("/Canvas/Other").Enabled());
    if (pick) MoveTo("/Canvas/Holder/Tool", 500, 300);  // the pliers reach the bad tooth
    Steps(2);
    EXPECT_EQ(Active("/Canvas/Tray"), pick);
    // A pick clears Plass, hangs the tooth on the tool as its child and shows the tray. Without a
    // pick Plass stays set, and the release below depends on that.
    EXPECT_EQ(tool->Plass, !pick);
    EXPECT_EQ(At("/Canvas/Holder/Tool").ChildCount(), pick ? 1u : 0u);
    tool->OnUIEndDrag(&drag);
    EXPECT_EQ(Get<Collider2D>("/Canvas/Other").Enabled(), !pick);
    // Letting go raises both flags the step detectors wait for, whether or not a tooth was picked.
    EXPECT_TRUE(nextTool::toothbrush && PointerCheck::ischek);
  }
}

TEST_F(Instrument, DragEventsWithoutPointerDataAreIgnored) {
  LoadTool(R"("OtherTag": "X")", Plain("Nothing"));
  BaseEventData plain;
  tool->OnUIDrag(&plain);
  tool->OnUIDrag(nullptr);
  EXPECT_FALSE(Find("/Canvas/Hint") == nullptr);
  // A real drag hides the hint, so a visible hint shows that neither the event of the wrong type
  // nor the null one was treated as a drag.
  EXPECT_TRUE(Active("/Canvas/Hint"));
}

// The snap-back runs all its steps in the frame it starts.
TEST_F(Instrument, TheSnapBackLandsAtOnceAndEndsEvenAtTimeScaleZero) {
  struct Case {
    float scale, dt;
    size_t steps;
  };
  // 1.5 s at 1/60 s a step are 90 steps and one more to pass the end, at 1/30 s 45 and one. At
  // time scale 0 the delta is 0 and elapsed time cannot end the loop, so it has to stop by itself
  // after 361 steps.
  for (const Case& c : {Case{1, 1.0f / 60, 91}, Case{1, 1.0f / 30, 46}, Case{0, 1.0f / 60, 361}}) {
    SCOPED_TRACE(c.steps);
    Restart();
    LoadTool(R"("OtherTag": "X")", Plain("Nothing"));
    Frames(1, c.dt);
    auto& home = Get<ToolController>("/Canvas/Holder/Tool");
    Transform& t = home.GetTransform();
    t.SetLocalPosition({200, 100, 5});
    E().GetTime().SetTimeScale(c.scale);
    // The sequence logs this text once a step, which makes the log a step counter even though no
    // frame passes while it runs.
    size_t before = LogCount("sssss");
    Frames(1, c.dt);  // DeltaTime is this frame's from now on
    tool->StartSequence(home.ReseRotation(), "ReseRotation");
    // Floats add up to 1.5 s a step early or late.
    EXPECT_NEAR(double(LogCount("sssss") - before), double(c.steps), 1.0);
    if (c.scale == 1 && c.dt < 0.02f) {
      // The start lies sqrt(200² + 100²), about 224 units, from home, so the limit is roughly 0.22
      // units. The finest steps alone are held to it.
      EXPECT_LT(t.LocalPosition().xy().Length(), 0.001f * 224);  // within 0.1 % of the way home
    }
    // The way home is covered in x and y; the depth given above must survive it in each case.
    EXPECT_EQ(t.LocalPosition().z, 5);
  }
}

TEST_F(Instrument, EffectCopiesRemoveThemselvesAfterTheirTimeUnlessTimeStands) {
  Load(R"({"name": "Fx", "components": [{"type": "RectTransform"}, {"type": "autoDestroy"}]})");
  // With the frame run by Load this makes 100 steps, or 2.00 s, and the object still exists; two
  // more steps take it past its lifetime.
  Steps(99);
  EXPECT_NE(Find("/Canvas/Fx"), nullptr);
  Steps(2);
  EXPECT_EQ(Find("/Canvas/Fx"), nullptr);
  Restart();
  Load(R"({"name": "Fx", "components": [{"type": "RectTransform"}, {"type": "autoDestroy"}]})");
  E().GetTime().SetTimeScale(0);
  // 500 steps would be 10 s at normal speed. The lifetime follows scaled time, so at scale 0 it
  // does not run down.
  Steps(500);
  EXPECT_NE(Find("/Canvas/Fx"), nullptr);
}

}  // namespace

namespace {

// Pieces dragged by the pointer dispatcher itself, with real pointer events.
struct Dragged : StepTest {
  void Drag(Vec2 from, Vec2 to) {
    Input& in = E().GetInput();
    in.QueuePointer({PointerEventType::Down, from});
    Steps(1);
    // Press, five moves and release take a frame apiece, so the dispatcher handles them
    // separately. From 640, 360 to 740, 400 each move adds 20, 8.
    for (int i = 1; i <= 5; ++i) {
      in.QueuePointer({PointerEventType::Move, from + (to - from) * (float(i) / 5)});
      Steps(1);
    }
    in.QueuePointer({PointerEventType::Up, to});
    Steps(1);
  }
};

TEST_F(Dragged, AnItemDraggedByItselfFollowsThePointerAndStaysWhereDropped) {
  Load(R"({"name": "Item", "position": [0, 0, 0], "components": [{"type": "RectTransform", "size": [50, 50]},
          {"type": "Image"}, {"type": "CanvasGroup"}, {"type": "DragHandeler"}]})");
  Drag({640, 360}, {740, 400});
  EXPECT_NEAR(At("/Canvas/Item").GetTransform().Position().x, 740, 1e-3);
  EXPECT_NEAR(At("/Canvas/Item").GetTransform().Position().y, 400, 1e-3);
  EXPECT_FALSE(Get<CanvasGroup>("/Canvas/Item").blocksRaycasts);
  // The shared record of the dragged item is cleared by the drop, so no later scene finds a stale
  // one.
  EXPECT_EQ(DragHandeler::ItemBeingDragged.Get(), nullptr);
}

TEST_F(Dragged, APieceThatFollowsTheFingerJumpsHomeWhenItLifts) {
  Load(R"({"name": "Piece", "components": [{"type": "RectTransform", "size": [50, 50]}, {"type": "Image"},
          {"type": "Draging"}, {"type": "EventTrigger", "triggers": [
            {"eventID": "Drag", "callback": [{"target": "/Canvas/Piece#Draging", "method": "OnUIDrag"}]},
            {"eventID": "EndDrag", "callback": [{"target": "/Canvas/Piece#Draging", "method": "OnUIEndDrag"}]}]}]})");
  Input& in = E().GetInput();
  in.QueuePointer({PointerEventType::Down, {640, 360}});
  Steps(1);
  // The pointer uses screen positions, so 700, 380 is an offset of 60, 20 from the centre, where
  // the piece started.
  in.QueuePointer({PointerEventType::Move, {700, 380}});
  Steps(1);
  EXPECT_NEAR(Pos("/Canvas/Piece").x, 60, 1e-3);
  EXPECT_NEAR(Pos("/Canvas/Piece").y, 20, 1e-3);
  in.QueuePointer({PointerEventType::Up, {700, 380}});
  Steps(1);
  EXPECT_NEAR(Pos("/Canvas/Piece").x, 0, 1e-3);
}

TEST_F(Instrument, APressAndAMoveBeforeTheToolHasStartedLeaveItsHolderAtFullSize) {
  Load(Plain("Holder", R"("active": false,)",
             Body("Tool", 0, 0, 40, 40,
                  R"({"type": "AudioSource", "clip": "Chime", "playOnAwake": false}, {"type": "Animator"},
                     {"type": "ToolController"}, {"type": "ToolDrage", "Pointer": "/Canvas/Hint"},
                     {"type": "EventTrigger", "triggers": [{"eventID": "Drag",
                       "callback": [{"target": "/Canvas/Holder/Tool#ToolDrage", "method": "OnUIDrag"}]}]})")) +
       "," + Plain("Hint"));
  // Load has already run a frame, but with the holder inactive, so the tool did not start in it.
  // Both pointer events are queued before the next frame, which lets the drag reach the tool ahead
  // of its start.
  At("/Canvas/Holder").SetActive(true);  // the step group is shown; its tool starts next frame
  E().GetInput().QueuePointer({engine::PointerEventType::Down, {640, 360}});
  E().GetInput().QueuePointer({engine::PointerEventType::Move, {660, 360}});
  Steps(1);
  engine::Vec3 scale = At("/Canvas/Holder").GetTransform().LocalScale();
  EXPECT_EQ(scale.x, 1.0f);
  EXPECT_EQ(scale.y, 1.0f);
  EXPECT_FALSE(Active("/Canvas/Hint"));  // the drag did reach the tool
}

}  // namespace
