// What the world pass draws comes from lists kept by enable and disable, not
// from walking the scenes: after any change between frames the lists must
// give what a full walk of the loaded scenes gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/engine.h"
#include "support/fixture.h"

using namespace engine;

namespace {

// Works out the expected list the slow way. The filter drops components that are disabled or sit
// under an inactive object, and the sort puts the rest in creation order, so moving an object in
// the hierarchy does not change its place.
template <class T>
std::vector<T*> Walked(Engine& e) {
  std::vector<T*> out;
  for (T* c : e.FindObjectsOfType<T>())
    if (c->IsActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](T* a, T* b) { return a->CreationOrder() < b->CreationOrder(); });
  return out;
}

struct RenderLists : testing_support::EngineTest {
  // Compares whole vectors, so a list with the right entries in the wrong order fails as well.
  void ExpectSameAsWalk(const char* when) {
    EXPECT_EQ(MeshRenderer::AllVisible(E()), Walked<MeshRenderer>(E())) << when;
    EXPECT_EQ(Light::AllEnabled(E()), Walked<Light>(E())) << when;
  }
};

TEST_F(RenderLists, MatchAFullWalkThroughEnablingMovingAndDestroying) {
  SceneObject* room = E().CreateObject("Room");
  std::vector<MeshRenderer*> meshes;
  for (int i = 0; i < 6; ++i)
    meshes.push_back(E().CreateObject("M" + std::to_string(i), room)->AddComponent<MeshRenderer>());
  MeshRenderer* loose = E().CreateObject("Loose")->AddComponent<MeshRenderer>();
  Light* sun = E().CreateObject("Sun")->AddComponent<Light>();
  Light* lamp = E().CreateObject("Lamp", room)->AddComponent<Light>();
  MeshRenderer* kept = E().CreateObject("Kept")->AddComponent<MeshRenderer>();
  E().DontDestroyOnLoad(&kept->Owner());
  Frames(1);
  ExpectSameAsWalk("start");
  // Six under the room, plus Loose and Kept.
  EXPECT_EQ(MeshRenderer::AllVisible(E()).size(), 8u);

  meshes[2]->SetEnabled(false);
  ExpectSameAsWalk("one disabled");
  room->SetActive(false);
  ExpectSameAsWalk("room off");
  // The lamp is itself still enabled but goes dark with its room; the sun is outside it.
  EXPECT_EQ(Light::AllEnabled(E()), std::vector<Light*>{sun});
  // Nothing is switched off here: the renderer has to leave the list purely because its new parent
  // is inactive.
  loose->Owner().SetParent(room);
  ExpectSameAsWalk("moved into the inactive room");
  room->SetActive(true);
  meshes[2]->SetEnabled(true);
  ExpectSameAsWalk("back on");
  // Covers both ways to go, a component alone and a whole object. The comparison runs once while
  // the removal is pending and once after a frame has carried it out.
  E().Destroy(meshes[0]);
  E().Destroy(&meshes[4]->Owner());
  E().Destroy(lamp);
  ExpectSameAsWalk("destroy pending");
  Frames(1);
  ExpectSameAsWalk("after the flush");
  // Eight less the two destroyed renderers; the lamp was never in this list.
  EXPECT_EQ(MeshRenderer::AllVisible(E()).size(), 6u);
  E().CreateObject("Late", room)->AddComponent<MeshRenderer>();
  E().Instantiate(*room);
  // Compared before a frame has run, so new and copied renderers must show up in the list at the
  // same moment as in the walk.
  ExpectSameAsWalk("added and copied");
  Frames(1);
  ExpectSameAsWalk("a frame later");
}

TEST_F(RenderLists, ASceneSwitchLeavesOnlyTheLastingOnes) {
  ASSERT_TRUE(LoadSceneText(R"({"name": "First", "objects": []})"));
  E().CreateObject("Gone")->AddComponent<MeshRenderer>();
  E().CreateObject("Light")->AddComponent<Light>();
  SceneObject* kept = E().CreateObject("Kept");
  auto* keptMesh = kept->AddComponent<MeshRenderer>();
  // Takes the object out of the scene's lifetime; Gone and Light stay behind and end with the
  // scene.
  E().DontDestroyOnLoad(kept);
  Frames(1);
  ASSERT_TRUE(
      LoadSceneText(R"({"name": "Next", "objects": [{"name": "New", "components": [{"type": "MeshRenderer"}]}]})"));
  Frames(1);
  ExpectSameAsWalk("after the switch");
  auto visible = MeshRenderer::AllVisible(E());
  // Kept and New. The assertion stops the test here if the list is shorter, since the next line
  // indexes into it.
  ASSERT_EQ(visible.size(), 2u);
  EXPECT_EQ(visible[0], keptMesh);  // made first
  EXPECT_TRUE(Light::AllEnabled(E()).empty());
}

}  // namespace
