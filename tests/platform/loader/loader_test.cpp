// Scene files: what loads, and the message each kind of bad file gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/loader/scene_builder.h"
#include "platform/scene/scene.h"
#include "support/fixture.h"
#include "support/probe.h"

using namespace engine;
using testing_support::Probe;

namespace {

// EngineTest brings up the engine, and the tests here feed it in two ways: Check runs a
// SceneBuilder by itself and returns its messages, while LoadSceneText also changes the current
// scene.
struct Loader : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    // Scene files name Probe only as a string, so the type is touched through TypeOf before any
    // file mentions it; the result is not needed.
    TypeOf<Probe>();
  }
  // The file name matters, because the syntax cases expect "bad.json:" in their messages. Binary
  // mode keeps newlines and odd bytes as given, so reported lines and columns match the string.
  // The unnamed stream closes at the end of its statement, so the text is written out before the
  // path is returned.
  std::string Write(const std::string& text) {
    std::string path = testing_support::TempDir("loader") + "/bad.json";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The result of BuildAll is ignored and the built scene is not taken: only the formatted
  // diagnostics come back, and a file without mistakes gives an empty list.
  std::vector<std::string> Check(const std::string& text) {
    SceneBuilder b(E(), Write(text));
    b.BuildAll();
    std::vector<std::string> out;
    for (const auto& d : b.Errors()) out.push_back(FormatDiagnostic(d));
    return out;
  }
};

// Supplies the valid outer part of a scene, so that a case can hold one mistake and nothing else.
// Several objects are passed as one text with their commas.
std::string Scene(const std::string& objects) { return R"({"name": "T", "objects": [)" + objects + "]}"; }

struct BadCase {
  const char* what;
  std::string text;
  std::string message;  // a substring of the one error expected
};

TEST_F(Loader, EachKindOfBadFileGivesItsMessage) {
  // 300 levels go well past the limit of 128, and none is closed: the depth has to be reported,
  // not the missing ends.
  std::string deep(300, '[');
  // Positions count from 1. In the syntax case the space after the newline is column 1, the
  // opening bracket column 13 and the stray brace column 14, hence 2:14. The garbage case gives
  // its length, 11, because the string would otherwise end at the first zero byte.
  const BadCase cases[] = {
      {"syntax", "{\"name\": \"T\",\n \"objects\": [}", "bad.json:2:14: syntax error"},
      {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11), "bad.json:1:1: syntax error"},
      {"deep nesting", deep, "nesting deeper than 128 levels"},
      {"not a scene", "[1, 2]", "expected a scene object"},
      {"no name", R"({"objects": []})", "a scene needs \"name\""},
      {"unknown top-level key", R"({"name": "T", "objects": [], "object": []})", "unknown key 'object'"},
      {"object without name", Scene(R"({"active": true})"), "an object needs \"name\""},
      {"unknown object key", Scene(R"({"name": "A", "colour": 1})"), "/A: unknown key 'colour'"},
      {"unknown component type", Scene(R"({"name": "A", "components": [{"type": "Prob"}]})"),
       "/A, Prob: unknown component type 'Prob'; similar types: Probe"},
      {"unknown field", Scene(R"({"name": "A", "components": [{"type": "Probe", "cuont": 1}]})"),
       "/A, Probe: unknown field 'cuont'; Probe has: "},
      {"wrong value type", Scene(R"({"name": "A", "components": [{"type": "Probe", "count": "three"}]})"),
       "/A, Probe, count: expected an integer, got a string"},
      {"fraction for an integer", Scene(R"({"name": "A", "components": [{"type": "Probe", "count": 1.5}]})"),
       "expected an integer, got a fraction"},
      {"bad vector", Scene(R"({"name": "A", "position": [1]})"), "/A, position: expected [x, y, z]"},
      {"unresolved reference", Scene(R"({"name": "A", "components": [{"type": "Probe", "target": "/B"}]})"),
       "/A, Probe, target: no object at \"/B\""},
      {"reference of the wrong type",
       Scene(R"({"name": "A", "components": [{"type": "Probe", "other": "/A#Transform"}]})"),
       "Transform at \"/A#Transform\" is not a Probe"},
      {"unknown handler",
       Scene(
           R"({"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "/A#Probe", "method": "Pok"}]}]})"),
       "/A, Probe, onPoke, call 0: unknown method 'Pok' on Probe; it has: Poke"},
      {"timed-only handler",
       Scene(
           R"({"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "/A#Probe", "method": "Tick"}]}]})"),
       "unknown method 'Tick' on Probe"},
      {"wrong argument type",
       Scene(
           R"({"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "/A#Probe", "method": "SetCount", "arg": "x"}]}]})"),
       "method 'SetCount' takes an integer, got a string"},
      {"missing argument",
       Scene(
           R"({"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "/A#Probe", "method": "SetCount"}]}]})"),
       "method 'SetCount' takes an integer; give it as \"arg\""},
      {"duplicate siblings on a path", Scene(R"({"name": "P", "children": [{"name": "X"}, {"name": "X"}]},
                {"name": "A", "components": [{"type": "Probe", "target": "/P/X"}]})"),
       "path \"/P/X\" is ambiguous: 2 objects under /P are named \"X\""},
      {"slash in a name", Scene(R"({"name": "A/B"})"), "contain neither '/' nor '#'"},
      {"missing asset file", R"({"name": "T", "assets": ["nope.assets.json"], "objects": []})",
       "nope.assets.json: cannot open the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto errors = Check(c.text);
    // Exactly one error, so a mistake must not drag follow-up errors behind it. On a mismatch the
    // first two messages are printed, with a guard for the empty list, which has no errors[0].
    // ASSERT leaves the whole test, so the cases after a failing one do not run.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0] + (errors.size() > 1 ? " | " + errors[1] : ""));
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
  }
}

TEST_F(Loader, EveryErrorOfAFileIsReportedNotJustTheFirst) {
  auto errors =
      Check(Scene(R"({"name": "A", "components": [{"type": "Probe", "count": "x", "speed": "y", "target": "/Q"}]})"));
  // Two values of the wrong type and one path without an object make three: references must still
  // be checked after plain fields have failed.
  EXPECT_EQ(errors.size(), 3u);
}

TEST_F(Loader, AFileWithErrorsDoesNotHalfLoadAndTheCurrentSceneStays) {
  ASSERT_TRUE(LoadSceneText(Scene(R"({"name": "Good", "components": [{"type": "Probe"}]})")));
  // Counted with the good scene in place. In the next file A is valid and stands before the broken
  // B, so an equal count afterwards means that nothing made for A was left behind.
  size_t live = ObjectTable::Get().LiveCount();
  EXPECT_FALSE(LoadSceneText(
      Scene(R"({"name": "A", "components": [{"type": "Probe"}]}, {"name": "B", "components": [{"type": "Nope"}]})")));
  EXPECT_NE(Find("/Good"), nullptr);
  EXPECT_EQ(Find("/A"), nullptr);
  EXPECT_EQ(ObjectTable::Get().LiveCount(), live);
  EXPECT_GE(LogCount("was not loaded"), 1u);
}

// A comes first in the file but points at B and C, which come later, so references can only be
// bound once the later objects exist.
TEST_F(Loader, FieldsReferencesAndEventsArriveAsWritten) {
  ASSERT_TRUE(LoadSceneText(Scene(R"(
    {"name": "A", "tag": "Tooth", "layer": 5, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [{"type": "Probe", "label": "x", "count": 7, "speed": 0.25, "target": "/B/C",
                     "other": "/B", "targets": ["/B", "/B/C"],
                     "onPoke": [{"target": "/B#Probe", "method": "SetCount", "arg": 3}]}]},
    {"name": "B", "active": false, "components": [{"type": "Probe", "enabled": false}],
     "children": [{"name": "C"}]})")));
  SceneObject* a = Find("/A");
  auto* p = a->GetComponent<Probe>();
  EXPECT_EQ(a->Tag(), "Tooth");
  EXPECT_EQ(a->Layer(), 5);
  EXPECT_EQ(a->GetTransform().LocalPosition(), Vec3(1, 2, 3));
  EXPECT_NEAR(a->GetTransform().LocalEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(p->label, "x");
  EXPECT_EQ(p->count, 7);
  EXPECT_FLOAT_EQ(p->speed, 0.25f);
  EXPECT_EQ(p->target.Get(), Find("/B/C"));
  // The file says just "/B" here, without "#Probe": the type of the field picks the component on
  // that object.
  EXPECT_EQ(p->other.Get(), Find("/B")->GetComponent<Probe>());
  ASSERT_EQ(p->targets.size(), 2u);
  EXPECT_FALSE(Find("/B")->ActiveSelf());
  EXPECT_FALSE(p->other->Enabled());
  // B is inactive and its Probe disabled, yet the call still reaches it and sets the count to 3.
  p->onPoke.Invoke();
  EXPECT_EQ(p->other->count, 3);
}

TEST_F(Loader, AsyncLoadProgressRisesOverSeveralFramesAndCompletes) {
  std::string objects;
  // The comma goes before every object but the first, so the list has none trailing.
  for (int i = 0; i < 1000; ++i)
    objects += (i ? "," : "") + std::string(R"({"name": "O)") + std::to_string(i) + R"("})";
  std::string path = Write(Scene(objects));
  LoadOperation op = E().Scenes().LoadSceneAsync(path);
  std::vector<float> seen;
  // The limit of 50 frames turns a load that never ends into a failed assertion instead of a hang.
  while (!op.IsDone() && seen.size() < 50) {
    Frames(1);
    seen.push_back(op.Progress());
  }
  ASSERT_TRUE(op.IsDone());
  EXPECT_FALSE(op.Failed());
  EXPECT_GE(seen.size(), 4u);
  // Equal neighbours pass, so progress may stand still for a frame but must not fall back.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), 1.0f);
  // O999 is the last object written, so finding it shows that the load reached the end of the
  // list.
  EXPECT_NE(Find("/O999"), nullptr);
}

TEST_F(Loader, ASequenceCanAwaitTheEndOfAnAsyncLoad) {
  bool resumed = false;
  SceneObject* keeper = E().CreateObject("Keeper");
  auto* p = keeper->AddComponent<Probe>();
  // The sequence runs on the keeper's Probe. The keeper must outlive the scene change, or the
  // sequence would go with it before it could resume.
  E().DontDestroyOnLoad(keeper);
  std::string path = Write(Scene(R"({"name": "Next"})"));
  // The coroutine reaches path and resumed through the lambda object, so seq has to stay alive
  // until the sequence ends; as a local of the test it does.
  auto seq = [&]() -> Sequence {
    co_await E().Scenes().LoadSceneAsync(path);
    // Looked up at the moment of resuming: the await may end only when the new scene's objects can
    // be found.
    resumed = Find("/Next") != nullptr;
  };
  p->StartSequence(seq(), "await load");
  Frames(5);
  EXPECT_TRUE(resumed);
}

TEST_F(Loader, CopiesOfATemplateGetTheirOwnInternalReferences) {
  ASSERT_TRUE(LoadSceneText(Scene(R"(
    {"name": "T", "active": false, "components": [{"type": "Probe", "count": 4, "target": "/T/Child", "other": "/Outside"}],
     "children": [{"name": "Child"}]},
    {"name": "Outside", "components": [{"type": "Probe"}]})")));
  // The template is inactive and its Probe holds one reference into its own subtree and one to
  // another root, so a single copy shows both rules.
  SceneObject* copy = E().Instantiate(*Find("/T"));
  auto* p = copy->GetComponent<Probe>();
  EXPECT_EQ(p->count, 4);
  EXPECT_EQ(p->target.Get(), copy->Child(0));                          // inside: remapped
  EXPECT_EQ(p->other.Get(), Find("/Outside")->GetComponent<Probe>());  // outside: kept
  EXPECT_FALSE(copy->ActiveSelf());
}

}  // namespace

namespace {

// Mutated and truncated copies of a good file must give errors or a scene,
// never a crash (run under the sanitizers in CI).
TEST_F(Loader, MangledFilesNeverCrashTheLoader) {
  // Holds references, a list, an event and children, so that random edits strike many parts of the
  // loader.
  const std::string good = Scene(R"(
    {"name": "A", "tag": "T", "components": [{"type": "Probe", "count": 1, "target": "/B", "targets": ["/B"],
      "onPoke": [{"target": "/B#Probe", "method": "SetCount", "arg": 2}]}]},
    {"name": "B", "components": [{"type": "Probe"}], "children": [{"name": "C", "active": false}]})");
  // A fixed seed gives the same 400 texts on every run, so a failure can be repeated. The unsigned
  // arithmetic wraps, which is well defined.
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  // Mostly characters that mean something in JSON or in object paths, plus two bytes outside
  // printable ASCII. The "- 1" at each use leaves out the terminating zero.
  const char alphabet[] = "{}[]\":,#/ 0123456789.-eaxnulltrue\\\x01\xff";
  for (int i = 0; i < 400; ++i) {
    std::string text = good;
    int edits = 1 + int(next() % 4);
    for (int k = 0; k < edits; ++k) {
      size_t at = next() % text.size();
      switch (next() % 3) {
        case 0: text[at] = alphabet[next() % (sizeof alphabet - 1)]; break;
        // Removes one to eight characters; near the end erase stops at the end of the string.
        case 1: text.erase(at, 1 + next() % 8); break;
        default: text.insert(at, 1, alphabet[next() % (sizeof alphabet - 1)]); break;
      }
      // The next edit and the truncation below take a remainder by the size, which must not be
      // zero.
      if (text.empty()) text = "{";
    }
    // Every seventh text is also cut to a length from 0 to one less than its size, so an empty
    // file can occur.
    if (i % 7 == 0) text.resize(next() % text.size());
    SceneBuilder b(E(), Write(text));
    b.BuildAll();
    (void)b.Errors();
  }
}

}  // namespace
