// The X-ray picture's four direction buttons and their limits, and the
// draggable piece with its offset and limits.
#include <gtest/gtest.h>

#include "exam_fixture.h"
#include "exams/ui_drag_object.h"
#include "exams/x_ray.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider2d.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_data.h"

using namespace engine;
using exam_test::Ui;

namespace {

// Drives two exam pieces through scenes loaded from JSON text: a picture moved by held direction
// buttons and a piece dragged by the pointer. The picture tests press a button object, run a
// number of frames, release, and then read the position and the log. The drag tests hand a pointer
// event straight to the component, or set the local position and let a frame apply the limits.
// Each scene must be loaded before the accessors are used, because they look their objects up by
// path on every call.
struct XRay : exam_test::ExamTest {
  void LoadPicture(float x, float y, int speed = 100) {
    auto n = [](float f) { return std::to_string(f); };
    Load(Ui("Viewer", R"({"type": "xRay", "xImage": "/Picture", "speed": )" + std::to_string(speed) +
                          R"(}, {"type": "Animator"})"),
         Ui("isRight") + ", " + Ui("isLeft") + ", " + Ui("isUp") + ", " + Ui("isDown") + ", " + Ui("isSideways"),
         R"({"name": "Picture", "position": [)" + n(x) + ", " + n(y) + R"(, 5], "components": []})");
  }
  xRay& Viewer() { return Get<xRay>("/Canvas/Root/Panel/Viewer"); }
  Vec3 Picture() { return At("/Picture").GetTransform().Position(); }
  // The direction comes from the name of the pressed object. Movement happens only in the frames
  // run between press and release, so the frame count sets the distance.
  void Hold(const std::string& button, int frames) {
    Viewer().Pointer_Down(&At("/Canvas/" + button));
    Steps(frames);
    Viewer().Pointer_Up();
  }
};

TEST_F(XRay, EachButtonGlidesThePictureAlongItsAxisUntilItsLimit) {
  struct Case {
    const char* button;
    float x0, y0;
    int frames;
    float x1, y1;  // speed 100, 0.02 s frames: 2 units a frame
  };
  // At 2 units a frame, ten frames carry y from 100 to 120. From 299.9 the first frame gives 301.9
  // and the other nine add nothing, since the limit test then fails.
  const Case cases[] = {
      {"isRight", 800, 100, 10, 800, 120},  // "right" raises the world y
      {"isLeft", 800, 100, 10, 800, 80},
      {"isUp", 800, 100, 10, 820, 100},  // "up" raises the world x
      {"isDown", 800, 100, 10, 780, 100},
      {"isRight", 800, 299.9f, 10, 800, 301.9f},  // tested before the step: one step past 300
      {"isLeft", 800, 0.5f, 10, 800, -1.5f},
      {"isUp", 1499, 100, 10, 1501, 100},
      {"isDown", 401, 100, 10, 399, 100},
      {"isDown", 400, 100, 10, 400, 100},      // at the limit: no step at all
      {"isSideways", 800, 100, 10, 800, 100},  // a name that is none of the four
  };
  for (const Case& c : cases) {
    Restart();
    LoadPicture(c.x0, c.y0);
    Hold(c.button, c.frames);
    Vec3 p = Picture();
    EXPECT_NEAR(p.x, c.x1, 1e-3) << c.button << " " << c.x0 << "," << c.y0;
    EXPECT_NEAR(p.y, c.y1, 1e-3) << c.button << " " << c.x0 << "," << c.y0;
    EXPECT_FLOAT_EQ(p.z, 5) << c.button;
    Steps(5);  // released: stands still
    EXPECT_NEAR(Picture().x, c.x1, 1e-3) << c.button;
    EXPECT_NEAR(Picture().y, c.y1, 1e-3) << c.button;
  }
}

TEST_F(XRay, ReleasingStopsTheAnimationAndTheLogNamesEachMovingFrame) {
  LoadPicture(800, 100);
  // The three frames start at x 800, 802 and 804, and each logs its starting position, hence three
  // lines in all.
  Hold("isUp", 3);
  EXPECT_FALSE(Get<Animator>("/Canvas/Root/Panel/Viewer").Enabled());
  EXPECT_EQ(LogCount("isUp  800"), 1u);  // the position before the step
  EXPECT_EQ(LogCount("isUp  802"), 1u);
  EXPECT_EQ(LogCount("isUp  "), 3u);
  Hold("isRight", 2);
  EXPECT_EQ(LogCount("isRight"), 2u);
}

TEST_F(XRay, AtTimeScaleZeroThePictureStaysButEveryFrameIsStillLogged) {
  LoadPicture(800, 100);
  // A zero time scale makes each step zero units long, while the per-frame code, and with it the
  // logging, still runs.
  E().GetTime().SetTimeScale(0);
  Hold("isLeft", 4);
  EXPECT_FLOAT_EQ(Picture().y, 100);
  EXPECT_EQ(LogCount("isLeft"), 4u);
}

TEST_F(XRay, TheDefaultSpeedIsTenUnitsASecond) {
  Restart();
  Load(Ui("Viewer", R"({"type": "xRay", "xImage": "/Picture"})"), Ui("isUp"),
       R"({"name": "Picture", "position": [800, 100, 0], "components": []})");
  Viewer().Pointer_Down(&At("/Canvas/isUp"));  // no animation controller here: the release must not fail
  // 800 plus 10 units a second for one second gives 810.
  Seconds(1);
  Viewer().Pointer_Up();
  EXPECT_NEAR(Picture().x, 810, 1e-2);
  EXPECT_EQ(Errors(), 0u) << LastError();
}

struct Drag : exam_test::ExamTest {
  // The fields text is pasted right behind the type inside the component's JSON object, so it must
  // be empty or begin with a comma.
  void LoadPiece(const std::string& fields, bool colliderOn = true) {
    Load(
        Ui("Piece",
           R"({"type": "BoxCollider2D", "enabled": )" + std::string(colliderOn ? "true" : "false") +
               R"(}, {"type": "UIDragObject")" + fields + "}",
           R"("position": [10, 20, 0],)"),
        "",
        R"({"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 360}]})");
  }
  UIDragObject& Piece() { return Get<UIDragObject>("/Canvas/Root/Panel/Piece"); }
  Transform& T() { return At("/Canvas/Root/Panel/Piece").GetTransform(); }
  void DragTo(Vec2 screen) {
    PointerEventData d;
    d.position = screen;
    Piece().OnDrag(d);
  }
};

TEST_F(Drag, ThePieceFollowsThePointerKeepingItsDepthWithTheOffsetAdded) {
  LoadPiece(R"(, "UseOffset": true, "offset": [3, -4])");
  // A depth of 7 differs from the loaded 0 and from the camera's -10, so a drag that took its
  // depth from either would show.
  T().SetPosition({T().Position().x, T().Position().y, 7});
  for (Vec2 screen : {Vec2{500, 300}, Vec2{100, 650}}) {
    Vec3 world = Camera::Main(E())->ScreenToWorldPoint({screen.x, screen.y, 0});
    DragTo(screen);
    EXPECT_NEAR(T().Position().x, world.x + 3, 1e-3);
    EXPECT_NEAR(T().Position().y, world.y - 4, 1e-3);
    EXPECT_FLOAT_EQ(T().Position().z, 7);
  }
  // The two pointer positions must map to different world points; otherwise the loop above would
  // pass even for a piece that moved once and then stuck.
  EXPECT_NE(Camera::Main(E())->ScreenToWorldPoint({500, 300, 0}).x,
            Camera::Main(E())->ScreenToWorldPoint({100, 650, 0}).x);
}

TEST_F(Drag, WithItsColliderOffThePieceDoesNotMove) {
  LoadPiece("", false);
  Vec3 before = T().Position();
  DragTo({500, 300});
  EXPECT_EQ(T().Position(), before);
}

TEST_F(Drag, LimitsPullThePieceBackInTheNextFrameAndFlattenItsDepth) {
  struct Case {
    const char* clamp;
    Vec3 local;
    Vec3 expected;
  };
  // Only the axes named by the clamp type are limited: with X, 50 becomes 10 while y stays at 90,
  // though that is beyond Max_Y. The last case lies inside both ranges and still loses its depth
  // of 3.
  const Case cases[] = {
      {"X", {50, 90, 3}, {10, 90, 0}},
      {"Y", {50, 90, 3}, {50, 40, 0}},
      {"XY", {-50, -90, 3}, {-10, -40, 0}},
      {"XY", {5, 5, 3}, {5, 5, 0}},
  };
  for (const Case& c : cases) {
    Restart();
    LoadPiece(std::string(R"(, "isClamped": true, "clampType": ")") + c.clamp +
              R"(", "Min_X": -10, "Max_X": 10, "Min_Y": -40, "Max_Y": 40)");
    // The position is set without a drag, so it is the frame update, not the drag handler, that
    // has to apply the limits.
    T().SetLocalPosition(c.local);
    Steps(1);
    EXPECT_EQ(T().LocalPosition(), c.expected) << c.clamp;
  }
}

TEST_F(Drag, WithoutLimitsADraggedPieceStaysWhereItWasPut) {
  LoadPiece("");
  // The depth of 3 must survive as well, which shows that the flattening belongs to the limits and
  // not to every frame.
  T().SetLocalPosition({500, -500, 3});
  Steps(2);
  EXPECT_EQ(T().LocalPosition(), (Vec3{500, -500, 3}));
}

}  // namespace
