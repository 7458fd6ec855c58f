// Every button and draggable a child uses is at least 64 x 64 px in the
// 1280 x 720 reference layout: about 9 mm on a 6-inch phone, the size a
// small finger hits. The check walks every scene of the build list (also
// objects that start hidden: panels, later steps) and measures each touch
// target's rectangle on screen, with every scale above it and the canvas's
// own mapping to the screen applied.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/register.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "support/fixture.h"

namespace {

constexpr float kMinSide = 64;

// Touch targets meant to be smaller, by scene and object path, each with
// its reason. None so far; keep it that way where possible.
const std::map<std::string, std::string> kAllowed = {};

struct Finding {
  std::string where;  // "Scene: /path"
  std::string what;   // the kind of target
  float width, height;
};

// What makes `o` something a child touches, or "" when nothing does.
std::string TouchKind(const engine::SceneObject& o) {
  for (const auto& c : o.Components()) {
    const engine::Component* p = c.get();
    if (dynamic_cast<const engine::Graphic*>(p)) continue;  // a label's links are part of its text
    if (auto* s = dynamic_cast<const engine::Selectable*>(p)) {
      // Buttons count even while locked (they open later); a control that
      // never takes input (a progress bar) is not a target.
      if (std::string(p->GetType().name) == "Button" || s->interactable) return std::string(p->GetType().name);
      continue;
    }
    if (auto* t = dynamic_cast<const engine::EventTrigger*>(p)) {
      for (const auto& entry : t->triggers)
        if (entry.eventID == engine::PointerEventKind::BeginDrag || entry.eventID == engine::PointerEventKind::Drag)
          return "draggable";
      if (!t->triggers.empty()) return "EventTrigger";
      continue;
    }
    if (dynamic_cast<const engine::IDragHandler*>(p) || dynamic_cast<const engine::IBeginDragHandler*>(p))
      return "draggable (" + std::string(p->GetType().name) + ")";
  }
  return "";
}

// The box, in the target's own units, that a finger can press to reach it:
// the rectangles of the raycast-target graphics on it and below it, down to
// any object that is a touch target of its own (a press there goes to that
// one). A target without such graphics is measured by its own rectangle.
void GrowHitBox(const engine::SceneObject& o, bool isTarget, const engine::Transform& frame, engine::Vec2& lo,
                engine::Vec2& hi, bool& any) {
  if (!isTarget && !TouchKind(o).empty()) return;
  auto* rt = dynamic_cast<const engine::RectTransform*>(&o.GetTransform());
  bool hittable = false;
  for (const auto& c : o.Components())
    if (auto* g = dynamic_cast<const engine::Graphic*>(c.get())) hittable = hittable || g->raycastTarget;
  if (rt && hittable) {
    engine::Vec3 w[4];
    rt->WorldCorners(w);
    for (const auto& corner : w) {
      const engine::Vec3 p = frame.InverseTransformPoint(corner);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      any = true;
    }
  }
  for (const auto& child : o.Children()) GrowHitBox(*child, false, frame, lo, hi, any);
}

void Walk(const std::string& scene, const engine::SceneObject& o, std::vector<Finding>& out) {
  auto* rt = dynamic_cast<const engine::RectTransform*>(&o.GetTransform());
  engine::Canvas* canvas = rt ? engine::Canvas::RootOf(o) : nullptr;
  const std::string kind = canvas ? TouchKind(o) : "";
  if (!kind.empty()) {
    canvas->Place();
    engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    bool any = false;
    GrowHitBox(o, true, *rt, lo, hi, any);
    if (!any) {
      lo = rt->LocalMin();
      hi = rt->LocalMax();
    }
    auto screen = [&](float x, float y) { return canvas->WorldToScreen(rt->TransformPoint({x, y, 0})); };
    const engine::Vec3 a = screen(lo.x, lo.y), b = screen(lo.x, hi.y), c = screen(hi.x, lo.y);
    auto length = [](engine::Vec3 p, engine::Vec3 q) { return std::hypot(q.x - p.x, q.y - p.y); };
    const float width = length(a, c), height = length(a, b);
    if (width + 1e-3f < kMinSide || height + 1e-3f < kMinSide)
      out.push_back({scene + ": " + o.Path(), kind, width, height});
  }
  for (const auto& child : o.Children()) Walk(scene, *child, out);
}

std::vector<Finding> SmallTargets(const std::string& scene, engine::Scene& s) {
  std::vector<Finding> small;
  for (const auto& root : s.Roots()) Walk(scene, *root, small);
  return small;
}

struct TouchSizes : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
  }
};

TEST_F(TouchSizes, EveryButtonAndDraggableOfEverySceneIsBigEnoughForAFinger) {
  const auto build = E().Scenes().BuildList();  // a copy: loading does not change it
  ASSERT_FALSE(build.empty());
  std::vector<Finding> small;
  for (const auto& entry : build) {
    ASSERT_TRUE(E().Scenes().LoadSceneNow(entry.name)) << entry.name << " does not load: " << LastError();
    for (auto& f : SmallTargets(entry.name, *E().Scenes().ActiveScene())) small.push_back(f);
  }
  std::string report;
  for (const auto& f : small) {
    if (kAllowed.count(f.where)) continue;
    char size[64];
    std::snprintf(size, sizeof size, "%.0f x %.0f px", double(f.width), double(f.height));
    report += "  " + f.where + " (" + f.what + ") is " + size + "\n";
  }
  EXPECT_TRUE(report.empty()) << "touch targets under " << kMinSide << " px on a side in the 1280 x 720 layout:\n"
                              << report;
}

// The measure itself: scales above a target, a bigger press area below it,
// rotation, and a camera canvas's mapping to the screen.
TEST_F(TouchSizes, MeasuresWhatAFingerCanPressOnScreen) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Sizes", "objects": [
    {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Half", "scale": [0.5, 0.5, 1], "components": [{"type": "RectTransform"}], "children": [
        {"name": "Shrunk", "components": [{"type": "RectTransform", "size": [100, 100]}, {"type": "Image"},
                                          {"type": "Button"}]}]},
      {"name": "Exact", "components": [{"type": "RectTransform", "size": [64, 64]}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "Turned", "rotation": [0, 0, 45], "components": [{"type": "RectTransform", "size": [70, 40]},
          {"type": "Image"}, {"type": "EventTrigger", "triggers": [{"eventID": "Drag", "callback": []}]}]},
      {"name": "Padded", "components": [{"type": "RectTransform", "size": [30, 30]}, {"type": "Image"},
          {"type": "EventTrigger", "triggers": [{"eventID": "Drag", "callback": []}]}],
       "children": [{"name": "Grip", "components": [{"type": "RectTransform", "size": [64, 64]},
                                                     {"type": "Image", "color": "#ffffff00"}]}]},
      {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "size": [40, 200]},
          {"type": "Image"}, {"type": "Button"}]},
      {"name": "Bar", "components": [{"type": "RectTransform", "size": [300, 20]},
          {"type": "Slider", "interactable": false}]},
      {"name": "Label", "components": [{"type": "RectTransform", "size": [20, 20]}, {"type": "Text", "text": "<link=a>a</link>"}]}]},
    {"name": "CamCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "renderMode": "camera",
                                          "worldCamera": "/Cam#Camera"}], "children": [
      {"name": "Far", "components": [{"type": "RectTransform", "size": [50, 100]}, {"type": "Image"}, {"type": "Button"}]}]}]})"));
  std::map<std::string, std::string> got;
  for (const auto& f : SmallTargets("S", *E().Scenes().ActiveScene())) {
    char size[64];
    std::snprintf(size, sizeof size, "%.0fx%.0f", double(f.width), double(f.height));
    got[f.where] = f.what + " " + size;
  }
  const std::map<std::string, std::string> expected = {
      {"S: /Canvas/Half/Shrunk", "Button 50x50"},
      {"S: /Canvas/Turned", "draggable 70x40"},
      {"S: /Canvas/Hidden", "Button 40x200"},
      {"S: /CamCanvas/Far", "Button 50x100"},
  };
  EXPECT_EQ(got, expected);
}

}  // namespace
