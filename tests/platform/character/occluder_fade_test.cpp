#include <gtest/gtest.h>

#include "platform/character/occluder_fade.h"
#include "platform/character/sight_line.h"
#include "platform/render/mesh_renderer.h"
#include "support/fixture.h"

using namespace engine;

namespace {

// A camera high behind a character, a lintel (drawn only, no collider)
// across the line between them with a trim on it, a post beside that line,
// and a glow that is see-through by its own material.
struct Fade : testing_support::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(LoadSceneText(R"({"name": "T", "assets": ["school.assets.json"], "objects": [
      {"name": "Walker", "components": [], "children": [
        {"name": "Body", "position": [0, 0.9, 0], "scale": [0.6, 1.8, 0.6],
         "components": [{"type": "MeshRenderer", "material": "SchoolCoat"}]}]},
      {"name": "Lintel", "position": [0, 2.7, -2], "scale": [3, 0.4, 0.4],
       "components": [{"type": "MeshRenderer", "material": "SchoolWall"}], "children": [
        {"name": "Trim", "position": [0, 0.6, 0], "components": [{"type": "MeshRenderer", "material": "SchoolWallTrim"}]}]},
      {"name": "Post", "position": [5, 2.7, -2], "components": [{"type": "MeshRenderer", "material": "SchoolWall"}]},
      {"name": "Camera", "position": [0, 6, -6], "components": [
        {"type": "Camera"}, {"type": "OccluderFade", "target": "/Walker"}]}]})"));
    fade = Find("/Camera")->GetComponent<OccluderFade>();
  }
  float Alpha(const std::string& path) { return At(path).GetComponent<MeshRenderer>()->material->color.a; }
  const Renderer* Across() {
    Vec3 body = At("/Walker/Body").GetTransform().Position();
    return OpaqueAcross(E(), At("/Camera").GetTransform().Position(), body, Find("/Walker"));
  }
  OccluderFade* fade = nullptr;
};

TEST_F(Fade, WhatStandsBetweenCameraAndTargetFadesWholeAndComesBack) {
  ASSERT_NE(Across(), nullptr);
  EXPECT_EQ(DrawnWhole(const_cast<SceneObject&>(Across()->Owner())).Name(), "Lintel") << "the lintel hides the body";
  Frames(1);
  EXPECT_LT(Alpha("/Lintel"), 1.0f);
  EXPECT_GT(Alpha("/Lintel"), fade->fadedAlpha) << "fades over time, not at once";
  Frames(30);
  EXPECT_FLOAT_EQ(Alpha("/Lintel"), 0.3f);
  EXPECT_FLOAT_EQ(Alpha("/Lintel/Trim"), 0.3f) << "the trim goes with its wall";
  EXPECT_FLOAT_EQ(fade->AlphaOf(At("/Lintel")), 0.3f);
  EXPECT_EQ(Across(), nullptr) << "nothing opaque left between";
  EXPECT_FLOAT_EQ(Alpha("/Post"), 1.0f);
  EXPECT_FALSE(At("/Post").GetComponent<MeshRenderer>()->HasMaterialInstance()) << "what is not between is untouched";
  EXPECT_FALSE(At("/Walker/Body").GetComponent<MeshRenderer>()->HasMaterialInstance()) << "nor the target itself";
  EXPECT_EQ(At("/Post").GetComponent<MeshRenderer>()->GetSharedMaterial()->color.a, 1.0f)
      << "the wall's shared material kept its colour";

  // The walker steps aside: the line is clear, and the lintel comes back,
  // drawn with its shared material again.
  At("/Walker").GetTransform().SetPosition({-8, 0, 0});
  Frames(30);
  EXPECT_EQ(Across(), nullptr);
  for (const char* p : {"/Lintel", "/Lintel/Trim", "/Post"}) EXPECT_FLOAT_EQ(fade->AlphaOf(At(p)), 1.0f) << p;
  EXPECT_EQ(fade->FadedCount(), 0u);
  auto* lintel = At("/Lintel").GetComponent<MeshRenderer>();
  EXPECT_FALSE(lintel->HasMaterialInstance());
  EXPECT_EQ(lintel->GetSharedMaterial()->Name(), "SchoolWall");
  EXPECT_FLOAT_EQ(Alpha("/Lintel/Trim"), 1.0f);
}

// What it has looked at once is looked at again only when it moves: a post
// carried into the line fades, a post grown over it too, and the lintel
// taken out of the line comes back.
TEST_F(Fade, WhatMovesIntoTheLineFadesAndWhatMovesOutComesBack) {
  Frames(30);
  ASSERT_FLOAT_EQ(Alpha("/Lintel"), 0.3f);
  ASSERT_FLOAT_EQ(Alpha("/Post"), 1.0f);
  At("/Post").GetTransform().SetPosition({0, 3.5f, -3});
  At("/Lintel").GetTransform().SetPosition({8, 2.7f, -2});
  Frames(30);
  EXPECT_FLOAT_EQ(Alpha("/Post"), 0.3f) << "carried into the line";
  EXPECT_FLOAT_EQ(fade->AlphaOf(At("/Lintel")), 1.0f) << "taken out of it";

  At("/Post").GetTransform().SetPosition({2, 3.5f, -3});
  Frames(30);
  ASSERT_FLOAT_EQ(fade->AlphaOf(At("/Post")), 1.0f) << "beside the line again";
  At("/Post").GetTransform().SetLocalScale({4.5f, 1, 1});
  Frames(30);
  EXPECT_FLOAT_EQ(Alpha("/Post"), 0.3f) << "grown over the line where it stands";
}

TEST_F(Fade, SwitchedOffItPutsEverythingBack) {
  Frames(30);
  ASSERT_FLOAT_EQ(Alpha("/Lintel"), 0.3f);
  fade->SetEnabled(false);
  EXPECT_FLOAT_EQ(Alpha("/Lintel"), 1.0f);
  EXPECT_EQ(At("/Lintel").GetComponent<MeshRenderer>()->GetSharedMaterial()->Name(), "SchoolWall");
}

TEST(SightLine, LinesAgainstBoxes) {
  const Bounds box{{-1, -1, -1}, {1, 1, 1}};
  const struct {
    Vec3 a, b;
    bool crosses;
  } cases[] = {
      {{-5, 0, 0}, {5, 0, 0}, true},                                           // straight through
      {{-5, 0, 0}, {-2, 0, 0}, false},                                         // stops short
      {{0, 0, 0}, {0, 0, 0.5f}, true},                                         // inside
      {{-5, 1, 0}, {5, 1, 0}, true},                                           // along a face: touching counts
      {{-5, 1.01f, 0}, {5, 1.01f, 0}, false}, {{-5, -5, 0}, {5, 5, 0}, true},  // corner to corner
      {{-5, -3, 0}, {5, 8, 0}, false},                                         // passes the corner by
  };
  for (auto c : cases)
    EXPECT_EQ(LineCrossesBox(c.a, c.b, box), c.crosses) << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
}

}  // namespace
