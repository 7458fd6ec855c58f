// The UI system's lists (input fields, drop-downs, graphics outside every
// canvas) and the remembered canvas of a graphic must follow enabling,
// deactivation, destruction and re-parenting as a walk of the scene would.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

// Two canvases, an image under the first, an image at a root of its own and
// one under a root whose canvas is switched off.
std::string Scene() {
  // The order in this text matters, as the lists are expected in creation order: Img comes before
  // Loose. Hidden has no active canvas at first, yet it is missing from the expected free
  // graphics, so a switched-off canvas above still keeps a graphic out of that list.
  return UiScene(OverlayCanvas(UiObject("Img", 300, 300, 100, 100, R"({"type": "Image"})") + "," +
                               UiObject("Field", 300, 500, 200, 60, R"({"type": "InputField"})") + "," +
                               UiObject("Drop", 700, 500, 200, 60, R"({"type": "Dropdown", "options": ["a", "b"]})")) +
                 "," + OverlayCanvas("", R"("sortingOrder": 2)", "Other") + "," +
                 UiObject("Loose", 100, 100, 50, 50, R"({"type": "Image"})") + "," +
                 R"({"name": "Off", "components": [{"type": "RectTransform"}, {"type": "Canvas", "enabled": false}],
                     "children": [)" +
                 UiObject("Hidden", 100, 100, 50, 50, R"({"type": "Image"})") + "]}");
}

struct UiListsTest : UiTest {
  UiSystem& Ui() { return *E().GetSystem<UiSystem>(); }
  // Turns the list into paths and keeps its order, so a comparison checks the order as well as the
  // members.
  std::vector<std::string> FreePaths() {
    std::vector<std::string> out;
    for (Graphic* g : Ui().FreeGraphics()) out.push_back(g->Owner().Path());
    return out;
  }
};

TEST_F(UiListsTest, TheCanvasOfAGraphicFollowsTheHierarchy) {
  struct Case {
    const char* what;
    std::function<void(UiListsTest&)> change;
    const char* graphic;
    const char* canvas;  // path of the root canvas's object, "" for none
  } cases[] = {
      {"as loaded", [](UiListsTest&) {}, "/Canvas/Img", "/Canvas"},
      {"re-parented to the other canvas", [](UiListsTest& t) { t.At("/Canvas/Img").SetParent(&t.At("/Other")); },
       "/Other/Img", "/Other"},
      {"re-parented to a root of its own", [](UiListsTest& t) { t.At("/Canvas/Img").SetParent(nullptr); }, "/Img", ""},
      {"its canvas switched off", [](UiListsTest& t) { t.At("/Canvas").Require<Canvas>().SetEnabled(false); },
       "/Canvas/Img", ""},
      {"a canvas switched on above it", [](UiListsTest& t) { t.At("/Off").Require<Canvas>().SetEnabled(true); },
       "/Off/Hidden", "/Off"},
      {"its canvas destroyed",
       [](UiListsTest& t) {
         // A frame follows the destruction so that it has been carried out when the canvas is
         // looked up. The switching and re-parenting cases run no frame, so there the answer must
         // be right at once.
         t.E().Destroy(&t.At("/Canvas").Require<Canvas>());
         t.Frames(1);
       },
       "/Canvas/Img", ""},
      {"a canvas added to its own object",
       [](UiListsTest& t) {
         // A canvas on the graphic's own object counts too, not just one on a parent.
         t.At("/Loose").AddComponent<Canvas>();
         t.Frames(1);
       },
       "/Loose", "/Loose"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh scene, since the changes move, disable or destroy its objects.
    ASSERT_TRUE(LoadSceneText(Scene()));
    Frames(1);
    // Asking once before the change fills the remembered canvas. Without this the later call might
    // look it up for the first time, and a stale memory would go unnoticed.
    for (const char* p : {"/Canvas/Img", "/Loose", "/Off/Hidden"}) At(p).Require<Image>().GetCanvas();  // remembered
    c.change(*this);
    Canvas* canvas = At(c.graphic).Require<Image>().GetCanvas();
    EXPECT_EQ(canvas ? canvas->Owner().Path() : "", c.canvas);
    // The remembered answer is also held against the lookup by object, so the two ways of finding
    // the root canvas must agree, null included.
    EXPECT_EQ(canvas, Canvas::RootOf(At(c.graphic)));
  }
}

TEST_F(UiListsTest, ANestedCanvasStopsBeingARootWhenMovedUnderAnother) {
  ASSERT_TRUE(LoadSceneText(Scene()));
  Frames(1);
  auto& other = At("/Other").Require<Canvas>();
  ASSERT_TRUE(other.IsRoot());
  // Being a root depends on the enabled canvases above, not on the place in the tree alone: once
  // the outer canvas is switched off, the nested one is a root again. No frame runs in between, so
  // the answer must change at once.
  At("/Other").SetParent(&At("/Canvas"));
  EXPECT_FALSE(other.IsRoot());
  At("/Canvas").Require<Canvas>().SetEnabled(false);
  EXPECT_TRUE(other.IsRoot());
}

TEST_F(UiListsTest, FieldAndDropDownListsHoldTheEnabledOnesOnly) {
  struct Case {
    const char* what;
    std::function<void(UiListsTest&)> change;
    size_t fields, dropdowns;
  } cases[] = {
      {"as loaded", [](UiListsTest&) {}, 1, 1},
      {"field disabled", [](UiListsTest& t) { t.At("/Canvas/Field").Require<InputField>().SetEnabled(false); }, 0, 1},
      {"drop-down's object deactivated", [](UiListsTest& t) { t.At("/Canvas/Drop").SetActive(false); }, 1, 0},
      {"canvas deactivated", [](UiListsTest& t) { t.At("/Canvas").SetActive(false); }, 0, 0},
      {"deactivated and back",
       [](UiListsTest& t) {
         // Off and on again within one frame: the field and the drop-down must each be listed
         // once, neither lost nor doubled.
         t.At("/Canvas").SetActive(false);
         t.At("/Canvas").SetActive(true);
       },
       1, 1},
      {"field destroyed",
       [](UiListsTest& t) {
         t.E().Destroy(&t.At("/Canvas/Field"));
         t.Frames(1);
       },
       0, 1},
      {"a second field added",
       [](UiListsTest& t) {
         // The field goes on an object that already has an image, so the count rises to 2 without
         // a new object.
         t.At("/Canvas/Img").AddComponent<InputField>();
         t.Frames(1);
       },
       2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadSceneText(Scene()));
    Frames(1);
    c.change(*this);
    EXPECT_EQ(Ui().InputFields().size(), c.fields);
    EXPECT_EQ(Ui().Dropdowns().size(), c.dropdowns);
    // The counts alone would miss a list of the right length that holds a wrong entry, so the
    // members are checked as well.
    for (InputField* f : Ui().InputFields()) EXPECT_TRUE(f->IsActiveAndEnabled());
    for (Dropdown* d : Ui().Dropdowns()) EXPECT_TRUE(d->IsActiveAndEnabled());
  }
  // A new scene leaves nothing of the old one behind.
  ASSERT_TRUE(LoadSceneText(UiScene(OverlayCanvas(""))));
  Frames(1);
  EXPECT_TRUE(Ui().InputFields().empty());
  EXPECT_TRUE(Ui().Dropdowns().empty());
}

TEST_F(UiListsTest, FieldsAndDropDownsComeInCreationOrderHoweverTheyLeaveAndReturn) {
  ASSERT_TRUE(LoadSceneText(Scene()));
  Frames(1);
  auto* loaded = &At("/Canvas/Field").Require<InputField>();
  // The expected order: the loaded field first, then those of F0 to F3, so fields[i + 1] belongs
  // to the object "F" + i. The drop-downs are lined up the same way.
  std::vector<InputField*> fields{loaded};
  std::vector<Dropdown*> drops{&At("/Canvas/Drop").Require<Dropdown>()};
  for (int i = 0; i < 4; ++i) {
    SceneObject* o = E().CreateObject("F" + std::to_string(i), &At("/Canvas"));
    fields.push_back(o->AddComponent<InputField>());
    drops.push_back(o->AddComponent<Dropdown>());
  }
  Frames(1);
  EXPECT_EQ(Ui().InputFields(), fields);
  EXPECT_EQ(Ui().Dropdowns(), drops);
  // The first leaves (the last takes its slot), then comes back.
  loaded->SetEnabled(false);
  drops[0]->Owner().SetActive(false);
  // Compared without a frame in between: leaving must show at once, and the rest must keep their
  // order although a slot was refilled from the end.
  EXPECT_EQ(Ui().InputFields(), std::vector<InputField*>(fields.begin() + 1, fields.end()));
  EXPECT_EQ(Ui().Dropdowns(), std::vector<Dropdown*>(drops.begin() + 1, drops.end()));
  loaded->SetEnabled(true);
  drops[0]->Owner().SetActive(true);
  // Now gaps in the middle: one field is disabled and a different object's drop-down destroyed,
  // while the first of each returns to the front, not to the end.
  fields[2]->SetEnabled(false);
  E().Destroy(drops[3]);
  // After this frame drops[3] points at a destroyed component. It stays in the vector but must not
  // be followed; the expected list below leaves it out.
  Frames(1);
  EXPECT_EQ(Ui().InputFields(), (std::vector<InputField*>{fields[0], fields[1], fields[3], fields[4]}));
  EXPECT_EQ(Ui().Dropdowns(), (std::vector<Dropdown*>{drops[0], drops[1], drops[2], drops[4]}));
}

TEST_F(UiListsTest, FreeGraphicsAreTheEnabledOnesOutsideEveryCanvas) {
  struct Case {
    const char* what;
    std::function<void(UiListsTest&)> change;
    std::vector<std::string> free;
  } cases[] = {
      {"as loaded", [](UiListsTest&) {}, {"/Loose"}},
      {"taken under a canvas", [](UiListsTest& t) { t.At("/Loose").SetParent(&t.At("/Other")); }, {}},
      // Creation order: the image was made before the loose one.
      {"one taken out of its canvas",
       [](UiListsTest& t) { t.At("/Canvas/Img").SetParent(nullptr); },
       {"/Img", "/Loose"}},
      {"its image disabled", [](UiListsTest& t) { t.At("/Loose").Require<Image>().SetEnabled(false); }, {}},
      {"its object deactivated", [](UiListsTest& t) { t.At("/Loose").SetActive(false); }, {}},
      {"destroyed",
       [](UiListsTest& t) {
         t.E().Destroy(&t.At("/Loose"));
         t.Frames(1);
       },
       {}},
      {"a copy made at a root",
       [](UiListsTest& t) {
         // The copy keeps the name and also stands at a root, so both have the same path and the
         // list shows it twice.
         t.E().Instantiate(t.At("/Loose"));
         t.Frames(1);
       },
       {"/Loose", "/Loose"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadSceneText(Scene()));
    Frames(1);
    // Confirms the starting point in every case, so that an empty list afterwards is known to come
    // from the change.
    EXPECT_EQ(FreePaths(), std::vector<std::string>{"/Loose"});
    c.change(*this);
    EXPECT_EQ(FreePaths(), c.free);
  }
}

}  // namespace
