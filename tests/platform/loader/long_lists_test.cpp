// References into long sibling lists (the loader indexes those by name):
// the same objects, and the same errors, as in short lists.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/loader/scene_builder.h"
#include "platform/scene/scene.h"
#include "support/fixture.h"
#include "support/probe.h"

using namespace engine;
using testing_support::Probe;

namespace {

struct LongLists : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    TypeOf<Probe>();
  }
  // `n` roots "R0".."R<n-1>", each with children "C0".."C<n-1>"; the last
  // root holds a Probe whose target is `target`; `extra` is appended raw.
  std::string Write(int n, const std::string& target, const std::string& extra = "") {
    std::string text = R"({"name": "T", "objects": [)";
    for (int i = 0; i < n; ++i) {
      text += std::string(i ? "," : "") + R"({"name": "R)" + std::to_string(i) + R"(", "children": [)";
      for (int j = 0; j < n; ++j) text += std::string(j ? "," : "") + R"({"name": "C)" + std::to_string(j) + R"("})";
      text += "]";
      if (i == n - 1) text += R"(, "components": [{"type": "Probe", "target": ")" + target + R"("}])";
      text += "}";
    }
    text += extra + "]}";
    std::string path = testing_support::TempDir("long-lists") + "/long.json";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(LongLists, PathsFindTheirObjectOrSayWhyNot) {
  struct Case {
    const char* target;
    const char* extra;
    const char* error;  // empty: resolves to the object at target
  };
  const Case cases[] = {
      {"/R3/C17", "", ""},
      {"/R19/C0", "", ""},
      {"/R3/C20", "", "no object at \"/R3/C20\""},
      {"/R20", "", "no object at \"/R20\""},
      {"/R4", R"(, {"name": "R4"})", "path \"/R4\" is ambiguous: 2 objects under the scene root are named \"R4\""},
      {"/R5/C1", R"(, {"name": "R5"}, {"name": "R5"})", "path \"/R5/C1\" is ambiguous: 3 objects under"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    SceneBuilder b(E(), Write(20, c.target, c.extra));
    bool ok = b.BuildAll();
    std::string errors;
    for (const auto& d : b.Errors()) errors += FormatDiagnostic(d) + "\n";
    if (*c.error) {
      EXPECT_FALSE(ok);
      EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
      continue;
    }
    ASSERT_TRUE(ok) << errors;
    auto scene = b.TakeScene();
    SceneObject* holder = scene->FindByPath("/R19");
    ASSERT_NE(holder, nullptr);
    Probe* p = holder->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->target.Get(), scene->FindByPath(c.target));
    EXPECT_NE(p->target.Get(), nullptr);
  }
}

}  // namespace
