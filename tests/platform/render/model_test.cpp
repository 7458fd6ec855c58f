// Models as data: parts become named, nested child objects at their local
// transforms with their slot's material, broken models are refused with
// the part named, and animation clips move the parts by path.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/model_renderer.h"
#include "support/fixture.h"

using namespace engine;

namespace {

// The Body names no material and falls to slot 0, Coat. The lathe has no name and is found as
// "Part 4", after its place in the list counted from 1. The clip turns the arm from 0 to 90
// degrees in one second, starting from its own key and not from the 10 degrees the model gives.
const char* kAssets = R"({"assets": [
  {"kind": "material", "name": "Coat", "color": "#ffffff"},
  {"kind": "material", "name": "Skin", "color": "#ffcc99"},
  {"kind": "material", "name": "Blue", "color": "#0000ff"},
  {"kind": "model", "name": "Doll", "materials": ["Coat", "Skin"], "parts": [
    {"name": "Body", "shape": "capsule", "size": [0.6, 1.2, 0.4], "position": [0, 1, 0]},
    {"name": "Head", "parent": "Body", "shape": "sphere", "size": [0.5, 0.5, 0.5], "position": [0, 0.85, 0], "material": 1},
    {"name": "Arm", "parent": "Body", "shape": "roundedBox", "size": [0.15, 0.6, 0.15], "radius": 0.07,
     "position": [0.4, 0.2, 0], "rotation": [0, 0, 10], "material": 1},
    {"shape": "lathe", "profile": [[0.5, 0], [0.3, 1]], "size": [0.4, 0.1, 0.4], "parent": "Body"}]},
  {"kind": "animationClip", "name": "Wave", "length": 1, "curves": [
    {"path": "Body/Arm", "component": "Transform", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]}]}]})";

struct ModelTest : testing_support::EngineTest {
  // Replaces the base SetUp instead of extending it, because the engine has to be built with this
  // test's own assets folder. The stream is a temporary, so the file is written out and closed
  // before the engine is made.
  void SetUp() override {
    std::string dir = testing_support::TempDir("model");
    std::ofstream(dir + "/dolls.assets.json") << kAssets;
    EngineOptions o;
    o.memorySettings = true;
    o.assetsDir = dir;
    o.echoLog = false;
    engine = std::make_unique<Engine>(o);
  }
  // The components are pasted into a JSON array, so a caller passes one or more objects separated
  // by commas. The doll stands at x 5, which lets world positions be told from local ones.
  bool Load(const std::string& components) {
    return LoadSceneText(R"({"name": "T", "assets": ["dolls.assets.json"], "objects": [
      {"name": "Doll", "position": [5, 0, 0], "components": [)" +
                         components + "]}]}");
  }
};

TEST_F(ModelTest, PartsBecomeNamedChildrenWithTheirTransformsAndMaterials) {
  // A null in the renderer's list keeps the model's own material for that slot, so only slot 1
  // changes.
  ASSERT_TRUE(Load(R"({"type": "ModelRenderer", "model": "Doll", "materials": [null, "Blue"]})"));
  SceneObject* body = Find("/Doll/Body");
  SceneObject* head = Find("/Doll/Body/Head");
  SceneObject* arm = Find("/Doll/Body/Arm");
  SceneObject* unnamed = Find("/Doll/Body/Part 4");
  ASSERT_TRUE(body && head && arm && unnamed);
  // World position adds up along the parents: 5 from the doll, then 1 from the Body and 0.85 from
  // the Head in y.
  EXPECT_EQ(head->GetTransform().Position(), Vec3(5, 1.85f, 0));
  EXPECT_LT(Quat::Angle(arm->GetTransform().LocalRotation(), Quat::Euler(0, 0, 10)), 0.01f);
  // Slot 0 from the model, slot 1 replaced by the renderer's own.
  EXPECT_EQ(body->GetComponent<ModelPartRenderer>()->GetSharedMaterial()->Name(), "Coat");
  EXPECT_EQ(head->GetComponent<ModelPartRenderer>()->GetSharedMaterial()->Name(), "Blue");
  const Mesh* mesh = arm->GetComponent<ModelPartRenderer>()->GetMesh();
  ASSERT_NE(mesh, nullptr);
  // The part's size is built into the mesh itself, so the mesh's own bounds already measure 0.6.
  EXPECT_NEAR(mesh->GetBounds().Size().y, 0.6f, 1e-3f);
  Model* doll = E().Assets().Find<Model>("Doll");
  EXPECT_GT(doll->TriangleCount(), 100u);
  EXPECT_EQ(ModelPartRenderer::AllVisible(E()).size(), 4u);
}

TEST_F(ModelTest, NamedPartFollowsItsAnimationClip) {
  ASSERT_TRUE(Load(R"({"type": "ModelRenderer", "model": "Doll"}, {"type": "Animation", "clip": "Wave"})"));
  Frames(30);  // half a second at 60 frames
  Vec3 euler = Find("/Doll/Body/Arm")->GetTransform().LocalEulerAngles();
  // Halfway between the keys 0 and 90 is 45. A frame is worth 1.5 degrees, so the tolerance
  // forgives being one frame off but not two.
  EXPECT_NEAR(euler.z, 45, 2);
  // The hand moves, its siblings stay where the model put them.
  EXPECT_EQ(Find("/Doll/Body/Head")->GetTransform().LocalPosition(), Vec3(0, 0.85f, 0));
}

// Leaves every other field at its default, so a test sets only what its case is about.
ModelPart Part(const char* name, const char* parent = "", PartShape shape = PartShape::Box) {
  ModelPart p;
  p.name = name;
  p.parent = parent;
  p.shape = shape;
  return p;
}

// A glTF file written by tools/gltf_sample.py: a prism of volume 1/2.
// Round parts come with coarser copies for drawing them small: each has
// fewer triangles than the one before, and its outline lies within the
// error it states of the full mesh's (its box no more than that smaller).
// Flat parts, and round ones already at the fewest segments, have none.
TEST(ModelAsset, RoundPartsHaveCoarserCopiesWithinTheirStatedError) {
  struct Case {
    PartShape shape;
    int segments;
    // How many coarser copies are expected: a Cone of 6 segments has room for one, a Sphere of 3
    // for none, and the flat shapes get none even at 16.
    size_t copies;
  } cases[] = {
      {PartShape::Sphere, 16, 2}, {PartShape::Capsule, 12, 2},    {PartShape::Cylinder, 16, 2}, {PartShape::Cone, 6, 1},
      {PartShape::Lathe, 12, 2},  {PartShape::RoundedBox, 16, 2}, {PartShape::Sphere, 3, 0},    {PartShape::Box, 16, 0},
      {PartShape::Plane, 16, 0},  {PartShape::Extrude, 16, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.shape) * 1000 + c.segments);
    Model m;
    ModelPart p;
    p.shape = c.shape;
    p.segments = c.segments;
    // Three different sizes, so an error worked out for one axis alone would show up on another.
    p.size = {0.6f, 1.2f, 0.4f};
    p.profile = {{0.5f, 0}, {0.3f, 0.5f}, {0.5f, 1}};
    m.parts.push_back(p);
    std::string error;
    ASSERT_TRUE(m.Build(&error)) << error;
    const std::vector<CoarserMesh>& coarser = *m.PartCoarser(0);
    ASSERT_EQ(coarser.size(), c.copies);
    size_t triangles = m.PartMesh(0)->TriangleCount();
    // Both values carry over from copy to copy: triangles must fall strictly, starting from the
    // full mesh, and the stated error must rise strictly. Starting at 0 means that even the first
    // copy has to admit some error.
    float before = 0;
    const Bounds full = m.PartMesh(0)->GetBounds();
    for (const CoarserMesh& copy : coarser) {
      EXPECT_LT(copy.mesh.TriangleCount(), triangles);
      EXPECT_GT(copy.error, before);
      triangles = copy.mesh.TriangleCount();
      before = copy.error;
      const Bounds b = copy.mesh.GetBounds();
      for (int axis = 0; axis < 3; ++axis) {
        // The check is one-sided on each end of the axis: a copy may fall short of the full box by
        // its stated error at most.
        EXPECT_LE((&full.max.x)[axis] - (&b.max.x)[axis], copy.error + 1e-5f);
        EXPECT_LE((&b.min.x)[axis] - (&full.min.x)[axis], copy.error + 1e-5f);
      }
    }
  }
}

TEST(ModelAsset, GltfPartIsReadMirroredIntoTheEngineAxesAndStaysOutwardFacing) {
  std::string dir = testing_support::TempDir("gltf");
  std::filesystem::create_directories(dir + "/models");
  std::filesystem::copy_file(testing_support::SourceDir() + "/assets/models/tent.gltf", dir + "/models/tent.gltf");
  Model m;
  ModelPart p;
  p.name = "Tent";
  p.shape = PartShape::Mesh;
  p.file = "models/tent.gltf";
  p.size = {2, 1, 1};
  m.parts.push_back(p);
  std::string error;
  // Build checks the description and LoadFiles then reads the glTF file, so PartMesh is asked for
  // only after both.
  ASSERT_TRUE(m.Build(&error)) << error;
  ASSERT_TRUE(m.LoadFiles(dir, &error)) << error;
  const Mesh* mesh = m.PartMesh(0);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->TriangleCount(), 8u);
  EXPECT_TRUE(mesh->hasColors);
  // Each triangle and the origin span a tetrahedron of signed volume a . (b x c) / 6, and over a
  // closed mesh these add up to the enclosed volume. Mirroring an axis without also swapping the
  // corner order would turn the sum into -1.
  double volume = 0;  // positive only when every face still points out
  for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
    Vec3 a = mesh->vertices[mesh->indices[t]].position, b = mesh->vertices[mesh->indices[t + 1]].position,
         c = mesh->vertices[mesh->indices[t + 2]].position;
    volume += Vec3::Dot(a, Vec3::Cross(b, c)) / 6.0;
    Vec3 face = Vec3::Cross(b - a, c - a).Normalized();
    // Compares the normal that follows from the corner order with the stored one; above 0.99 means
    // within about 8 degrees. This catches mirrored positions whose normals or corner order were
    // left behind.
    EXPECT_GT(Vec3::Dot(face, mesh->vertices[mesh->indices[t]].normal), 0.99f);
  }
  EXPECT_NEAR(volume, 1.0, 1e-4);  // half of 2 x 1 x 1
  EXPECT_NEAR(mesh->GetBounds().Size().x, 2, 1e-4f);
}

TEST(ModelAsset, GltfPartsOutsideTheFolderOrMissingAreRefusedByName) {
  struct Case {
    const char* file;
    // Whether Build accepts the part. A path that leaves the assets folder or has the wrong ending
    // is refused there, from the text alone; a file that does not exist is noticed only by
    // LoadFiles.
    bool builds;
    const char* error;
  } cases[] = {
      {"../secret.gltf", false, "inside the assets folder"},
      {"/etc/passwd.glb", false, "inside the assets folder"},
      {"models/tent.obj", false, ".gltf or .glb"},
      {"models/none.gltf", true, "part 'Roof': "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Model m;
    ModelPart p;
    p.name = "Roof";
    p.shape = PartShape::Mesh;
    p.file = c.file;
    m.parts.push_back(p);
    std::string error;
    EXPECT_EQ(m.Build(&error), c.builds) << error;
    if (c.builds) {
      EXPECT_FALSE(m.LoadFiles(testing_support::TempDir("gltf-missing"), &error));
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(ModelAsset, BrokenModelsNameThePart) {
  struct Case {
    const char* what;
    std::vector<ModelPart> parts;
    size_t slots;
    const char* error;
  } cases[] = {
      {"a parent listed later", {Part("Arm", "Body"), Part("Body")}, 0, "part 'Arm' has parent 'Body'"},
      {"a repeated name", {Part("Leg"), Part("Leg")}, 0, "two parts are named 'Leg'"},
      {"a lathe without profile", {Part("Vase", "", PartShape::Lathe)}, 0, "part 'Vase' needs a profile"},
  };
  // A parent has to come before its children in the list, names have to be unique, and a lathe
  // needs its profile. Each message must name the part at fault, so the texts are compared and not
  // just the failure.
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m;
    m.parts = c.parts;
    m.materials.resize(c.slots);
    std::string error;
    EXPECT_FALSE(m.Build(&error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // Slots count from 0, so a part that uses slot 2 needs three materials and this model has one.
  Model slots;
  slots.parts.push_back(Part("Body"));
  slots.parts[0].material = 2;
  slots.materials.resize(1);
  std::string error;
  EXPECT_FALSE(slots.Build(&error));
  EXPECT_NE(error.find("uses material slot 2, the model has 1"), std::string::npos) << error;
}

// Small asset files that would make huge or slow models: each budget
// refuses the model with one line naming what went over.
TEST(ModelAsset, ModelsOverABudgetAreRefusedBeforeTheyFillTheMemory) {
  // Nested, each part hangs from the one before it, so P0 is at depth 1 and P128 at depth 129, the
  // first one too deep. The 128 segments matter only to the round shapes.
  auto many = [](size_t n, PartShape shape, bool nested) {
    std::vector<ModelPart> parts(n);
    for (size_t i = 0; i < n; ++i) {
      parts[i].name = "P" + std::to_string(i);
      parts[i].shape = shape;
      parts[i].segments = 128;
      if (nested && i) parts[i].parent = parts[i - 1].name;
    }
    return parts;
  };
  auto profile = [](size_t points, PartShape shape) {
    ModelPart p = Part("Long", "", shape);
    for (size_t i = 0; i < points; ++i) {  // a circle: a simple outline, a smooth profile
      float a = 6.2831853f * float(i) / float(points);
      p.profile.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return std::vector<ModelPart>{p};
  };
  struct Case {
    const char* what;
    std::vector<ModelPart> parts;
    const char* error;  // nullptr: it builds
  } cases[] = {
      {"100,000 nested parts", many(100000, PartShape::Box, true), "100000 parts, more than the 4096"},
      {"100,000 flat parts", many(100000, PartShape::Box, false), "100000 parts, more than the 4096"},
      {"parts nested 129 deep", many(129, PartShape::Box, true), "part 'P128' is nested deeper than 128 parts"},
      {"parts nested 128 deep", many(128, PartShape::Box, true), nullptr},
      {"4,096 flat parts", many(4096, PartShape::Box, false), nullptr},
      {"100 spheres of 128 segments", many(100, PartShape::Sphere, false), "more than 1048576 corners in all"},
      {"a lathe of 700,000 points", profile(700000, PartShape::Lathe), "a profile of 700000 points, more than 1024"},
      {"a lathe of 1,024 points", profile(1024, PartShape::Lathe), nullptr},
      {"an extrude of 100,000 points", profile(100000, PartShape::Extrude),
       "a profile of 100000 points, more than 256"},
      {"an extrude of 256 points", profile(256, PartShape::Extrude), nullptr},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m;
    m.SetName("Heap");
    // The lists run to 100,000 parts and each case is used once, so they are moved and not copied.
    m.parts = std::move(c.parts);
    std::string error;
    EXPECT_EQ(m.Build(&error), c.error == nullptr) << error;
    if (c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      // A refused model must not keep a mesh, not even for a first part that was fine by itself.
      EXPECT_EQ(m.PartMesh(0), nullptr);
    }
  }
}

// The files of one model read at most 32 MB in all, and a file that many
// parts use is read once: 40 parts of a 20 MB model load, a second 20 MB
// file for the same model is refused.
TEST(ModelAsset, AModelsFilesAreReadOnceEachAndWithin32MegabytesInAll) {
  const std::string dir = testing_support::TempDir("gltf-budget");
  std::filesystem::create_directories(dir + "/models");
  std::ifstream in(testing_support::SourceDir() + "/assets/models/tent.gltf");
  const std::string tent((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* name : {"big", "bigger"}) {  // the tent's layout over 20 MB of zeros
    std::string text = tent;
    const size_t at = text.find("\"byteLength\": 216"), uri = text.find("\"uri\": \"data:");
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(uri, std::string::npos);
    // The uri is replaced before the length, which keeps the offset of the length right as long as
    // the length stands earlier in the file. The search starts 8 characters on, just past the
    // opening quote, and so ends at the closing one.
    text.replace(uri, text.find('"', uri + 8) + 1 - uri, std::string("\"uri\": \"") + name + ".bin\"");
    // 17 is the length of the text "byteLength": 216 with its quotes; 20 << 20 is 20971520 bytes.
    text.replace(at, 17, "\"byteLength\": " + std::to_string(20 << 20));
    std::ofstream(dir + "/models/" + name + ".gltf") << text;
    std::ofstream(dir + "/models/" + name + ".bin") << '\0';
    // Growing the file by resizing fills it with zeros without building 20 MB in memory.
    std::filesystem::resize_file(dir + "/models/" + name + ".bin", 20 << 20);
  }
  // Gives n parts that share one file and, if second is set, a last part with that file.
  auto parts = [](int n, const char* second) {
    std::vector<ModelPart> out(size_t(n) + (second ? 1 : 0));
    for (size_t i = 0; i < out.size(); ++i) {
      out[i].name = "P" + std::to_string(i);
      out[i].shape = PartShape::Mesh;
      out[i].file = i < size_t(n) ? "models/big.gltf" : second;
    }
    return out;
  };
  Model shared;
  shared.SetName("Shared");
  shared.parts = parts(40, nullptr);
  std::string error;
  ASSERT_TRUE(shared.Build(&error)) << error;
  // Counted once per part, 40 parts would come to 800 MB; counted once per file it is 20 MB and
  // fits the 32.
  EXPECT_TRUE(shared.LoadFiles(dir, &error)) << error;
  EXPECT_EQ(shared.PartMesh(39)->TriangleCount(), 8u);
  Model two;
  two.SetName("Two");
  two.parts = parts(1, "models/bigger.gltf");
  ASSERT_TRUE(two.Build(&error)) << error;
  // The first file takes 20 MB and the second would make it 40. The error has to blame P1, the
  // part whose file goes over, and not P0.
  EXPECT_FALSE(two.LoadFiles(dir, &error));
  EXPECT_NE(error.find("part 'P1': " + dir +
                       "/models/bigger.gltf: its buffer bigger.bin cannot be used: it "
                       "would take the model's files over 32 MB in all"),
            std::string::npos)
      << error;
  std::filesystem::remove_all(dir);
}

// A model whose glTF file is refused in play says so in one line naming
// the model, the part and the file; the other parts still draw.
TEST_F(ModelTest, AFileRefusedInPlayIsOneLineNamingModelPartAndFile) {
  std::string dir = E().Assets().Dir();
  std::filesystem::create_directories(dir + "/models");
  // The count is chosen to wrap: at 12 bytes a vertex it comes to 4 * 2^64 + 8, which is 8 in 64
  // bits and would seem to fit the 12-byte buffer. The refusal has to come from the count itself,
  // before such a product is relied on.
  std::ofstream(dir + "/models/huge.gltf")
      << R"({"asset": {"version": "2.0"}, "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
             "accessors": [{"bufferView": 0, "componentType": 5126, "count": 6148914691236517206, "type": "VEC3"}],
             "bufferViews": [{"buffer": 0, "byteLength": 12}],
             "buffers": [{"byteLength": 12, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAA"}]})";
  std::ofstream(dir + "/crate.assets.json") << R"({"assets": [{"kind": "model", "name": "Crate", "parts": [
    {"name": "Lid", "shape": "box"}, {"name": "Label", "shape": "mesh", "file": "models/huge.gltf"}]}]})";
  // The scene still loads although one part's file is refused; the refusal shows up in the log as
  // a single error.
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "assets": ["crate.assets.json"], "objects": [
    {"name": "Crate", "components": [{"type": "ModelRenderer", "model": "Crate"}]}]})"));
  EXPECT_EQ(Errors(), 1u);
  EXPECT_NE(LastError().find("model 'Crate', part 'Label': " + dir + "/models/huge.gltf: mesh 0 has more than"),
            std::string::npos)
      << LastError();
  ASSERT_NE(Find("/Crate/Lid"), nullptr);
  EXPECT_NE(Find("/Crate/Lid")->GetComponent<ModelPartRenderer>()->GetMesh(), nullptr);
}

}  // namespace
