// Helpers of the UI tests: UI objects placed in screen pixels, a probe that
// records pointer callbacks, and pointer input one frame at a time.
#pragma once
#include <string>
#include <vector>
#include "support/test_types.h"

#include "platform/reflect/builder.h"
#include "platform/ui/event_data.h"
#include "platform/ui/pointer_handlers.h"
#include "support/fixture.h"

namespace ui_test {

inline std::vector<std::string>& Record() {
  static std::vector<std::string> r;
  return r;
}

// Implements every pointer interface (as components that handle drags
// themselves do) and offers handlers for event trigger lists.
class PointerProbe : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerEventFilter {
  ENGINE_COMPONENT(PointerProbe, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PointerProbe>& b) {
    b.Field("label", &PointerProbe::label)
        .Field("interfaces", &PointerProbe::interfaces)
        .Field("followDrag", &PointerProbe::followDrag)
        .Handler("OnUIDrag", &PointerProbe::OnUIDrag)
        .Handler("Note", &PointerProbe::Note)
        .Handler("Say", &PointerProbe::Say);
  }
  std::string label = "p";
  bool interfaces = true;   // false: it handles no pointer events itself
  bool followDrag = false;  // move by the pointer's delta, as dragged tools do
  std::vector<engine::Vec2> dragDeltas;

  bool AcceptsPointerEvent(engine::PointerEventKind) const override { return interfaces; }
  std::vector<int> pointerIds;  // the pointer of every callback, in order

  void OnPointerDown(engine::PointerEventData& d) override { Rec("Down", d); }
  void OnPointerUp(engine::PointerEventData& d) override { Rec("Up", d); }
  void OnPointerClick(engine::PointerEventData& d) override { Rec("Click", d); }
  void OnBeginDrag(engine::PointerEventData& d) override { Rec("BeginDrag", d); }
  void OnDrag(engine::PointerEventData& d) override {
    Rec("Drag", d);
    Moved(d);
  }
  void OnEndDrag(engine::PointerEventData& d) override { Rec("EndDrag", d); }

  // Bound from scene data without "arg": receives the pointer data.
  void OnUIDrag(engine::BaseEventData* data) {
    auto* p = dynamic_cast<engine::PointerEventData*>(data);
    Record().push_back(label + (p ? ".UIDrag" : ".UIDrag(no pointer data)"));
    if (p) Moved(*p);
  }
  void Note() { Record().push_back(label + ".Note"); }
  void Say(std::string s) { Record().push_back(label + ".Say " + s); }

 private:
  void Rec(const char* what, const engine::PointerEventData& d) {
    Record().push_back(label + "." + what);
    pointerIds.push_back(d.pointerId);
  }
  void Moved(const engine::PointerEventData& d) {
    dragDeltas.push_back(d.delta);
    if (followDrag) GetTransform().SetPosition(GetTransform().Position() + engine::Vec3(d.delta, 0));
  }
};

// A UI object whose centre is at screen (x, y) under an overlay canvas
// placed at the screen centre. `more` adds components after the rect
// transform; `children` is a JSON list body.
inline std::string UiObject(const std::string& name, float x, float y, float w, float h, const std::string& more = "",
                            const std::string& children = "", const std::string& objectKeys = "") {
  auto num = [](float f) { return std::to_string(f); };
  std::string s = R"({"name": ")" + name + R"(", "position": [)" + num(x - 640) + ", " + num(y - 360) + ", 0], " +
                  objectKeys + R"("components": [{"type": "RectTransform", "size": [)" + num(w) + ", " + num(h) + "]}";
  if (!more.empty()) s += ", " + more;
  s += "]";
  if (!children.empty()) s += R"(, "children": [)" + children + "]";
  return s + "}";
}

// A child of a UiObject: the same, but (x, y) is relative to the parent.
inline std::string UiChild(const std::string& name, float dx, float dy, float w, float h, const std::string& more = "",
                           const std::string& children = "") {
  return UiObject(name, dx + 640, dy + 360, w, h, more, children);
}

inline std::string Probe(const std::string& label, const std::string& extra = "") {
  return R"({"type": "PointerProbe", "label": ")" + label + "\"" + (extra.empty() ? "" : ", " + extra) + "}";
}

inline std::string UiScene(const std::string& objects) {
  return R"({"name": "UI", "assets": ["ui.assets.json"], "objects": [)" + objects + "]}";
}

inline std::string OverlayCanvas(const std::string& children, const std::string& canvasFields = "",
                                 const std::string& name = "Canvas") {
  return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Canvas")" +
         (canvasFields.empty() ? "" : ", " + canvasFields) + R"(}], "children": [)" + children + "]}";
}

struct UiTest : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    engine::TypeOf<PointerProbe>();
    Record().clear();
  }
  void Pointer(engine::PointerEventType t, engine::Vec2 p, int id = engine::kMousePointer) {
    E().GetInput().QueuePointer({t, p, id});
  }
  // One event of one pointer and a frame.
  void Touch(engine::PointerEventType t, int id, engine::Vec2 p) {
    Pointer(t, p, id);
    Frames(1);
  }
  void Down(engine::Vec2 p) {
    Pointer(engine::PointerEventType::Down, p);
    Frames(1);
  }
  void MoveTo(engine::Vec2 p) {
    Pointer(engine::PointerEventType::Move, p);
    Frames(1);
  }
  void Up(engine::Vec2 p) {
    Pointer(engine::PointerEventType::Up, p);
    Frames(1);
  }
  void Click(engine::Vec2 p) {
    Down(p);
    Up(p);
  }
  template <class T>
  T* Get(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
};

TEST_COMPONENT_TYPES(PointerProbe);

}  // namespace ui_test
