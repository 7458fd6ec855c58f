// Materials and their per-renderer instances, procedural textures, and
// the render settings a scene sets.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/scene_render_settings.h"
#include "platform/render/texture.h"
#include "support/fixture.h"

using namespace engine;

namespace {

// An engine whose assets folder holds one render asset file.
struct Render : testing_support::EngineTest {
  // Builds its own engine instead of calling the base SetUp, since the assets folder is fixed at
  // construction. The file is only written here; a test loads it by naming it in a scene or
  // through Assets().LoadFile.
  void SetUp() override {
    std::string dir = testing_support::TempDir("render");
    std::ofstream(dir + "/look.assets.json") << R"({"assets": [
      {"kind": "texture", "name": "Checks", "pattern": "checker", "width": 8, "height": 4, "tiles": 4,
       "color": [1, 0, 0, 1], "secondColor": "#0000ff"},
      {"kind": "material", "name": "Red", "color": [1, 0, 0, 1], "mainTexture": "Checks",
       "mainTextureOffset": [0.5, 0], "mainTextureScale": [2, 2]},
      {"kind": "material", "name": "Sky", "color": [0.4, 0.6, 1, 1]}]})";
    EngineOptions o;
    o.memorySettings = true;
    o.assetsDir = dir;
    o.echoLog = false;
    engine = std::make_unique<Engine>(o);
  }
  // Looks the settings up on each call, and they belong to the engine, so they carry over from one
  // scene to the next unless they are reset.
  RenderSettings& Settings() { return *RenderSettings::Of(E()); }
};

TEST_F(Render, SceneDataConfiguresRenderersLightsAndCameras) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "assets": ["look.assets.json"], "objects": [
    {"name": "Ball", "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": "Red"}]},
    {"name": "Lamp", "components": [{"type": "Light", "lightType": "spot", "color": [1, 1, 0, 1], "range": 4}]},
    {"name": "Eye", "components": [{"type": "Camera", "clearFlags": "solidColor"}]}]})"));
  auto* ball = Find("/Ball")->GetComponent<MeshRenderer>();
  EXPECT_EQ(ball->mesh, MeshKind::Sphere);
  Material* red = ball->GetSharedMaterial();
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->mainTexture->Name(), "Checks");
  EXPECT_EQ(red->mainTextureOffset, Vec2(0.5f, 0));
  EXPECT_EQ(red->mainTextureScale, Vec2(2, 2));
  auto* lamp = Find("/Lamp")->GetComponent<Light>();
  EXPECT_EQ(lamp->lightType, LightType::Spot);
  EXPECT_EQ(lamp->color, Color(1, 1, 0, 1));
  EXPECT_EQ(Find("/Eye")->GetComponent<Camera>()->clearFlags, CameraClearFlags::SolidColor);
}

// GetMaterial copies the shared material on its first call and returns that copy from then on,
// while GetSharedMaterial only reads. Once a copy exists, GetSharedMaterial returns it too.
TEST_F(Render, EachRendererChangesOnlyItsOwnMaterialInstance) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "assets": ["look.assets.json"], "objects": [
    {"name": "A", "components": [{"type": "MeshRenderer", "material": "Red"}]},
    {"name": "B", "components": [{"type": "MeshRenderer", "material": "Red"}]},
    {"name": "C", "components": [{"type": "MeshRenderer"}]}]})"));
  auto* a = Find("/A")->GetComponent<MeshRenderer>();
  auto* b = Find("/B")->GetComponent<MeshRenderer>();
  Material* red = E().Assets().Find<Material>("Red");

  Material* mine = a->GetMaterial();
  ASSERT_NE(mine, red);
  EXPECT_EQ(a->GetMaterial(), mine);  // made once
  EXPECT_EQ(a->GetSharedMaterial(), mine);
  EXPECT_EQ(mine->Name(), "Red (Instance)");
  // The copy is shallow: both materials point at the same texture, while colour and offset are
  // separate values.
  EXPECT_EQ(mine->mainTexture.Get(), red->mainTexture.Get());
  mine->color = Color(0, 0, 1, 1);
  mine->mainTextureOffset = {0.25f, 0};
  EXPECT_EQ(red->color, Color(1, 0, 0, 1));
  EXPECT_EQ(red->mainTextureOffset, Vec2(0.5f, 0));
  // Has to be asked before the GetMaterial call below, which gives B an instance of its own.
  EXPECT_EQ(b->GetSharedMaterial(), red);
  EXPECT_NE(b->GetMaterial(), mine);
  EXPECT_EQ(b->GetMaterial()->color, Color(1, 0, 0, 1));

  // No material: a default instance; the instance ends with its renderer.
  auto* c = Find("/C")->GetComponent<MeshRenderer>();
  EXPECT_EQ(c->GetMaterial()->color, Color::White());
  // The handle does not keep the material alive; it turns false once the material is gone, which
  // is how the end of the instance is seen.
  Ref<Material> held(mine);
  E().Destroy(&a->Owner());
  // Destroy only marks the object; the frame carries it out.
  Frames(1);
  EXPECT_FALSE(held);
}

TEST_F(Render, ReplacingTheSharedMaterialStartsANewInstanceFromIt) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "assets": ["look.assets.json"], "objects": [
    {"name": "A", "components": [{"type": "MeshRenderer", "material": "Red"}]}]})"));
  auto* a = Find("/A")->GetComponent<MeshRenderer>();
  Ref<Material> first(a->GetMaterial());
  a->SetSharedMaterial(E().Assets().Find<Material>("Sky"));
  // Checked before GetMaterial is called again, because that call would make a new instance at
  // once.
  EXPECT_FALSE(a->HasMaterialInstance());
  EXPECT_EQ(a->GetMaterial()->Name(), "Sky (Instance)");
  // No frame has run, so the old instance must end as soon as the shared material is replaced.
  EXPECT_FALSE(first);
}

TEST_F(Render, TexturesAreDrawnFromTheirPattern) {
  std::vector<Diagnostic> errors;
  ASSERT_TRUE(E().Assets().LoadFile("look.assets.json", errors));
  Texture* checks = E().Assets().Find<Texture>("Checks");
  // 8 by 4 pixels with 4 bytes each, 128 in all.
  EXPECT_EQ(checks->Pixels().size(), 8u * 4 * 4);
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  struct Pixel {
    int x, y;
    Color c;
  };
  // Four tiles over a width of 8 make squares of 2 pixels, and the same size is used vertically
  // even though the height is 4. The colour follows x/2 + y/2 in whole numbers: pixel 2,0 gives 1
  // and is blue, pixel 2,2 gives 2 and is red again.
  for (Pixel p : {Pixel{0, 0, red}, Pixel{1, 1, red}, Pixel{2, 0, blue}, Pixel{2, 2, red}, Pixel{0, 2, blue}})
    EXPECT_EQ(checks->GetPixel(p.x, p.y), p.c) << p.x << "," << p.y;

  Texture t;
  t.pattern = TexturePattern::Gradient;
  // Three pixels put the first and last exactly on the ends of the gradient, so both can be
  // compared without a tolerance. The colours are the defaults, white to black.
  t.width = 3;
  t.height = 1;
  ASSERT_TRUE(t.Generate());
  EXPECT_EQ(t.GetPixel(0, 0), Color::White());
  EXPECT_EQ(t.GetPixel(2, 0), Color::Black());
  t.pattern = TexturePattern::Stripes;
  // Two stripes over 4 pixels are 2 wide each, so the change falls between pixels 1 and 2. The
  // height of 1 is still set from the gradient.
  t.width = 4;
  t.tiles = 2;
  ASSERT_TRUE(t.Generate());
  EXPECT_EQ(t.GetPixel(1, 0), Color::White());
  EXPECT_EQ(t.GetPixel(2, 0), Color::Black());
  t.width = 100000;
  std::string error;
  EXPECT_FALSE(t.Generate(&error));
  EXPECT_NE(error.find("width and height"), std::string::npos);
}

// The disabled component comes second in the scene, so if it were applied anyway, its values would
// replace those of Look and the first checks would fail.
TEST_F(Render, ASceneSetsTheRenderSettingsAndTheNextSceneStartsFromTheDefaults) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "Sea", "assets": ["look.assets.json"], "objects": [
    {"name": "Look", "components": [{"type": "SceneRenderSettings", "fog": true,
      "fogColor": [0, 0.4, 0.7, 0.6], "fogDensity": 1.5, "skybox": "Sky",
      "ambientLight": [0.1, 0.1, 0.1, 1]}]},
    {"name": "Off", "components": [{"type": "SceneRenderSettings", "enabled": false}]}]})"));
  EXPECT_TRUE(Settings().fog);
  EXPECT_EQ(Settings().fogColor, Color(0, 0.4f, 0.7f, 0.6f));
  EXPECT_FLOAT_EQ(Settings().fogDensity, 1.5f);
  EXPECT_EQ(Settings().skybox->Name(), "Sky");
  EXPECT_EQ(Settings().ambientLight, Color(0.1f, 0.1f, 0.1f, 1));

  // The setter passes the change on to the engine's settings immediately, without a frame.
  Find("/Look")->GetComponent<SceneRenderSettings>()->SetFog(false);
  EXPECT_FALSE(Settings().fog);

  ASSERT_TRUE(LoadSceneText(R"({"name": "Land", "objects": [{"name": "X"}]})"));
  EXPECT_FALSE(Settings().fog);
  EXPECT_FALSE(Settings().skybox);
  // The default, not the 1.5 left by the previous scene, although the new scene has no settings
  // component to trigger a reset.
  EXPECT_FLOAT_EQ(Settings().fogDensity, 0.01f);
}

// The capsule is 1 wide and 2 high, and scaling must come before turning. In the other order it
// would first lie 2 wide and 1 high, and the scale would then stretch it to 4 by 1 instead of 2 by
// 2.
TEST_F(Render, WorldBoundsFollowTheTransform) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "T", "objects": [
    {"name": "Pill", "position": [1, 0, 0], "scale": [2, 1, 1], "rotation": [0, 0, 90],
     "components": [{"type": "MeshRenderer", "mesh": "capsule"}]}]})"));
  Bounds b = Find("/Pill")->GetComponent<MeshRenderer>()->WorldBounds();
  // Turned onto its side: 2 high becomes 2 wide; 2 wide (scaled) becomes 2 high.
  EXPECT_NEAR(b.Size().x, 2, 1e-4);
  EXPECT_NEAR(b.Size().y, 2, 1e-4);
  EXPECT_NEAR(b.Center().x, 1, 1e-4);
}

}  // namespace
