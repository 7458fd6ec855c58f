// Anaesthesia, extraction and the new tooth.
#include <gtest/gtest.h>

#include "clinic/injection_swipe.h"
#include "clinic/new_tooth_place.h"
#include "late_steps_fixture.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider2d.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

using namespace engine;
using namespace late_steps_test;

namespace {

const char* kNumb = "The gum is numb now. Let's take the bad tooth out.";

TEST_F(LateSteps, InjectionEndBringsUpThePliersAndShowsTheMessageOnlyWithIscheck) {
  for (bool ischeck : {true, false}) {
    SCOPED_TRACE(ischeck);
    // A new engine for each pass, so the objects switched off and the message shown by the first
    // pass cannot satisfy the second.
    Restart();
    Load(R"({"name": "Injection", "components": [{"type": "RectTransform"}, {"type": "InjectionSwipe",
              "Tube": "/Canvas/Tube", "nextTool": "/Canvas/Pliers", "ischeck": )" +
         std::string(ischeck ? "true" : "false") + "}]}," + Plain("Tube") + "," +
         Plain("Pliers", R"("active": false,)"));
    // Called directly because this scene has no Animator to raise it; the next test takes the
    // animated route.
    Get<InjectionSwipe>("/Canvas/Injection")._Destroy();
    EXPECT_FALSE(Active("/Canvas/Injection"));
    EXPECT_FALSE(Active("/Canvas/Tube"));
    EXPECT_TRUE(Active("/Canvas/Pliers"));
    EXPECT_EQ(Message(), ischeck ? kNumb : "");
  }
}

TEST_F(LateSteps, InjectionAnimationEventHandsOverToTheNextObject) {
  Load(R"({"name": "Injection", "components": [{"type": "RectTransform"},
            {"type": "Animator", "controller": "LateStepsInjection"},
            {"type": "InjectionSwipe", "NExt": "/Canvas/Follow"}]},)" +
       Plain("Follow", R"("active": false,)"));
  // Load has already run one frame, so these make 21 × 0.02 = 0.42 s, and the five below reach
  // 0.52 s.
  Steps(20);  // 0.42 s into the clip; its event is at 0.5 s
  EXPECT_TRUE(Active("/Canvas/Injection"));
  EXPECT_FALSE(Active("/Canvas/Follow"));
  Steps(5);
  EXPECT_FALSE(Active("/Canvas/Injection"));
  EXPECT_TRUE(Active("/Canvas/Follow"));
  EXPECT_EQ(Errors(), 0u);
}

// The tray in the middle, the pliers to its right, the next group hidden.
std::string TrayScene(int pliersChildren) {
  std::string kids;
  // The comma goes before every part but the first, so zero parts give an empty, still valid child
  // list. Numbering starts at 0, which makes Part2 the third child.
  for (int i = 0; i < pliersChildren; ++i) kids += (i ? "," : "") + Plain("Part" + std::to_string(i));
  return Box("Tray", 0, 0, 100, 100,
             R"({"type": "Animator"}, )" + std::string(kSilentChime) +
                 R"(, {"type": "TrayTrigger", "Next": "/Canvas/NewTooth"})",
             "", true) +
         "," + Body("Pliers", 400, 0, 20, 20, "", kids) + "," + Plain("NewTooth", R"("active": false,)");
}

TEST_F(LateSteps, TrayTakesTheThirdChildOnlyFromObjectsWithThreeOrMore) {
  // The counts lie on both sides of three; four shows that the third child is taken and not the
  // last.
  for (int children : {0, 2, 3, 4}) {
    SCOPED_TRACE(children);
    Restart();
    Load(TrayScene(children));
    Vec3 trayStart = At("/Canvas/Tray").GetTransform().Position();
    // At x = 10 the 20-wide pliers lie within the tray, which spans -50 to 50; at their starting x
    // of 400 they were clear of it.
    MoveTo("/Canvas/Pliers", 10, 0);
    Steps(1);
    bool acts = children >= 3;
    SceneObject& tray = At("/Canvas/Tray");
    EXPECT_EQ(tray.ChildCount(), acts ? 1u : 0u);
    if (acts) {
      EXPECT_EQ(tray.Child(0)->Name(), "Part2");
    }
    // The part is moved and not copied, so four children leave three behind.
    EXPECT_EQ(At("/Canvas/Pliers").ChildCount(), size_t(acts ? children - 1 : children));
    EXPECT_EQ(tray.Require<Animator>().Enabled(), !acts);
    EXPECT_EQ(Errors(), 0u);
    EXPECT_EQ(tray.Require<AudioSource>().IsPlaying(), acts);
    EXPECT_EQ(E().GetSystem<Tweens>()->CountFor(tray), acts ? 1u : 0u);
    Steps(45);  // 0.9 s after the tooth arrived
    EXPECT_FALSE(Active("/Canvas/NewTooth"));
    // 45 + 10 frames make 1.1 s, so the next group has to open between 0.9 s and 1.1 s.
    Steps(10);
    EXPECT_EQ(Active("/Canvas/NewTooth"), acts);
    // The tray slides toward its creation-time local position, taken as a
    // world position: the origin here, so it has moved down and left.
    Vec3 now = tray.GetTransform().Position();
    EXPECT_EQ(now.x < trayStart.x && now.y < trayStart.y, acts);
  }
}

TEST_F(LateSteps, TrayIgnoresTheEmptiedPliersAndRepeatsForAnotherFullCarrier) {
  Load(TrayScene(3) + "," + Body("Second", -400, 0, 20, 20, "", Plain("A") + "," + Plain("B") + "," + Plain("C")));
  SceneObject& tray = At("/Canvas/Tray");
  Tweens& tweens = *E().GetSystem<Tweens>();
  MoveTo("/Canvas/Pliers", 10, 0);
  Steps(1);
  ASSERT_EQ(tray.ChildCount(), 1u);
  MoveTo("/Canvas/Pliers", 400, 0);
  // Frames spent outside end the first contact, so the return below is a new entry into the tray.
  Steps(2);
  MoveTo("/Canvas/Pliers", 10, 0);  // back in with two children
  Steps(1);
  EXPECT_EQ(tray.ChildCount(), 1u);
  EXPECT_EQ(tweens.CountFor(tray), 1u);
  MoveTo("/Canvas/Second", -10, 0);
  Steps(1);
  ASSERT_EQ(tray.ChildCount(), 2u);
  EXPECT_EQ(tray.Child(1)->Name(), "C");
  // The slide begun by the first delivery is still running, and the second delivery adds its own.
  EXPECT_EQ(tweens.CountFor(tray), 2u);
}

TEST_F(LateSteps, NewToothRidesWithTheInstrumentAndOpensItsSocket) {
  Load(Box("Tooth", 0, 0, 30, 30,
           std::string(kSilentChime) + R"(, {"type": "NewTeethColider", "NewToothPlace": "/Canvas/Socket"})", "",
           true) +
       "," + Body("Tool", 300, 0, 20, 20) + "," + Plain("Socket", R"("active": false,)"));
  MoveTo("/Canvas/Tool", 5, 0);
  Steps(1);
  // The path itself is part of the check: the tooth is found here once it has become a child of
  // the tool.
  SceneObject& tooth = *Find("/Canvas/Tool/Tooth");
  EXPECT_TRUE(Active("/Canvas/Socket"));
  EXPECT_TRUE(tooth.Require<AudioSource>().IsPlaying());
  MoveTo("/Canvas/Tool", -200, 50);
  Steps(1);
  Vec3 p = tooth.GetTransform().Position();
  // The tooth was at 0 when the tool touched it at 5, an offset of -5, so a tool at -200 puts it
  // at -205.
  EXPECT_FLOAT_EQ(p.x - 640, -205);  // kept its offset from the tool
  EXPECT_FLOAT_EQ(p.y - 360, 50);
}

TEST_F(LateSteps, SocketShowsTheToothAPointOneSecondLaterAndTheInstrumentGoesAtOnce) {
  Load(Box("Socket", 0, 0, 40, 40, R"({"type": "Image", "enabled": false},
            {"type": "NewToothPlace", "Tray1": "/Canvas/BracesTray", "tool": "/Canvas/Tool",
             "Colliderobject": ["/Canvas/ToothA", "/Canvas/ToothB"]})",
           Plain("Shade") + "," + Plain("Gap"), true) +
       "," + Body("Tool", 300, 0, 20, 20, "", Plain("Carried")) + "," + Box("ToothA", -200, 0, 30, 30) + "," +
       Box("ToothB", -240, 0, 30, 30) + "," + Plain("BracesTray", R"("active": false,)"));
  SceneObject& socket = At("/Canvas/Socket");
  for (const char* t : {"/Canvas/ToothA", "/Canvas/ToothB"}) At(t).Require<BoxCollider2D>().SetEnabled(false);
  MoveTo("/Canvas/Tool", 5, 0);
  Steps(1);
  EXPECT_FALSE(Active("/Canvas/Tool"));
  EXPECT_FALSE(At("/Canvas/Tool/Carried").ActiveSelf());
  for (const char* t : {"/Canvas/ToothA", "/Canvas/ToothB"}) EXPECT_TRUE(At(t).Require<BoxCollider2D>().Enabled());
  EXPECT_TRUE(socket.Require<BoxCollider2D>().Enabled());
  EXPECT_FALSE(socket.Require<BoxCollider2D>().isTrigger);
  EXPECT_TRUE(Active("/Canvas/BracesTray"));
  EXPECT_EQ(Message(), "The new tooth is in place.\n Let's put some braces on.");
  Steps(4);  // 0.08 s
  EXPECT_FALSE(socket.Require<Image>().Enabled());
  EXPECT_TRUE(Active("/Canvas/Socket/Gap"));
  Steps(2);  // 0.12 s
  EXPECT_TRUE(socket.Require<Image>().Enabled());
  EXPECT_FALSE(Active("/Canvas/Socket/Gap"));
  EXPECT_TRUE(Active("/Canvas/Socket/Shade"));
  EXPECT_EQ(Errors(), 0u);
}

}  // namespace
