// Input reaches components only in the state the frame order promises: a
// component has started before its first pointer event, and a scene's
// first frame takes clicks like any other.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "support/test_types.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

// Records whether Start had run when each pointer event arrived.
class StartProbe : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
  ENGINE_COMPONENT(StartProbe, Component)
 public:
  static void Reflect(TypeBuilder<StartProbe>&) {}
  bool started = false;
  void Start() override {
    started = true;
    Record().push_back("Start");
  }
  void OnPointerDown(PointerEventData&) override { Record().push_back(started ? "Down" : "Down before Start"); }
  void OnBeginDrag(PointerEventData&) override { Record().push_back(started ? "BeginDrag" : "BeginDrag before Start"); }
  void OnDrag(PointerEventData&) override { Record().push_back(started ? "Drag" : "Drag before Start"); }
};

// Hears its button's clicks through a listener it adds in Start, as many
// of the game's screens do.
class ClickListener : public Component {
  ENGINE_COMPONENT(ClickListener, Component)
 public:
  static void Reflect(TypeBuilder<ClickListener>&) {}
  void Start() override {
    GetComponent<Button>()->onClick.AddListener([] { Record().push_back("heard click"); });
  }
};

TEST_COMPONENT_TYPES(StartProbe, ClickListener);

struct InputTiming : UiTest {};

TEST_F(InputTiming, APendingStartRunsBeforeTheFirstPointerEventReachesTheComponent) {
  struct Case {
    const char* name;
    bool activateLater;  // enabled by a frame's code rather than at load
  } cases[] = {{"at load", false}, {"activated later", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Record().clear();
    std::string keys = c.activateLater ? R"("active": false, )" : "";
    ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(
        UiObject("Tool", 640, 360, 100, 100, R"({"type": "Image"}, {"type": "StartProbe"})", "", keys)))));
    if (c.activateLater) {
      Frames(1);
      Find("/Canvas/Tool")->SetActive(true);  // starts in the next frame
    }
    // Press and move in the very next frame, before any Start pass.
    Pointer(PointerEventType::Down, {640, 360});
    Pointer(PointerEventType::Move, {680, 360});
    Frames(1);
    EXPECT_EQ(Record(), (std::vector<std::string>{"Start", "Down", "BeginDrag", "Drag"}));
  }
}

TEST_F(InputTiming, AClickInTheFirstFrameAfterASceneLoadIsDelivered) {
  std::string scene = UiScene(OverlayCanvas(
      UiObject("B", 640, 360, 100, 100, R"({"type": "Image"}, )" + Probe("b")) + "," +
      UiObject(
          "Btn", 200, 200, 100, 100,
          R"({"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Canvas/Btn#PointerProbe", "method": "Say", "arg": "clicked"}]}, )" +
              Probe("btn", R"("interfaces": false)") + R"(, {"type": "ClickListener"})")));
  std::string file = testing_support::TempDir("scene") + "/s.json";
  std::ofstream(file) << scene;
  struct Case {
    const char* name;
    bool async;
  } cases[] = {{"load", false}, {"async load", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.async) E().Scenes().LoadSceneAsync(file);
    else E().Scenes().LoadScene(file);
    for (int i = 0; i < 50 && (!Find("/Canvas/B") || E().Scenes().LoadPending()); ++i) Frames(1);
    ASSERT_NE(Find("/Canvas/B"), nullptr);
    Record().clear();
    Pointer(PointerEventType::Down, {200, 200});
    Pointer(PointerEventType::Up, {200, 200});
    Pointer(PointerEventType::Down, {640, 360});
    Pointer(PointerEventType::Up, {640, 360});
    Frames(1);
    EXPECT_EQ(Record(), (std::vector<std::string>{"btn.Say clicked", "heard click", "b.Down", "b.Up", "b.Click"}));
  }
}

}  // namespace
