// The camera lookups keep a list of the cameras that exist instead of
// walking the scenes; what they return must be what a full walk of the
// loaded scenes returns, whatever was enabled, disabled, moved or
// destroyed in between, and also while objects are still being activated.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "support/fixture.h"
#include "support/test_types.h"

using namespace engine;

namespace {

// The answer of a walk over every active object of the loaded scenes.
std::vector<Camera*> WalkedCameras(Engine& e) {
  std::vector<Camera*> out;
  for (Camera* c : e.FindObjectsOfType<Camera>())
    if (c->IsActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* WalkedMain(Engine& e) {
  auto all = WalkedCameras(e);
  for (Camera* c : all)
    if (c->Owner().CompareTag("MainCamera")) return c;
  return all.empty() ? nullptr : all.front();
}

// Asks for the cameras while its object is being woken and enabled.
class AsksForCameras : public Component {
  ENGINE_COMPONENT(AsksForCameras, Component)
 public:
  void Awake() override { Check("Awake"); }
  void OnEnable() override { Check("OnEnable"); }
  int checks = 0;

 private:
  void Check(const char* when) {
    ++checks;
    EXPECT_EQ(Camera::AllEnabled(GetEngine()), WalkedCameras(GetEngine())) << when;
    EXPECT_EQ(Camera::Main(GetEngine()), WalkedMain(GetEngine())) << when;
  }
};

TEST_COMPONENT_TYPES(AsksForCameras);

struct CameraLists : testing_support::EngineTest {
  Camera* Add(const char* name, SceneObject* parent, float depth) {
    SceneObject* o = E().CreateObject(name, parent);
    auto* c = o->AddComponent<Camera>();
    c->depth = depth;
    return c;
  }
  void ExpectSameAsWalk(const char* when) {
    EXPECT_EQ(Camera::AllEnabled(E()), WalkedCameras(E())) << when;
    EXPECT_EQ(Camera::Main(E()), WalkedMain(E())) << when;
  }
};

TEST_F(CameraLists, MatchAFullWalkThroughChangesWithinAFrame) {
  SceneObject* a = E().CreateObject("A");
  SceneObject* b = E().CreateObject("B");
  Camera* late = Add("Late", b, 0);
  Camera* early = Add("Early", a, 0);  // created later, walked first
  Camera* deep = Add("Deep", nullptr, -1);
  Camera* off = Add("Off", nullptr, 0);
  off->SetEnabled(false);
  Camera* kept = Add("Kept", nullptr, 0);
  E().DontDestroyOnLoad(&kept->Owner());
  Frames(1);
  ExpectSameAsWalk("start");
  EXPECT_EQ(Camera::AllEnabled(E()).size(), 4u);

  late->Owner().SetTag("MainCamera");
  ExpectSameAsWalk("tagged");
  late->Owner().SetParent(a);  // now after Early under A
  ExpectSameAsWalk("moved");
  a->SetActive(false);
  ExpectSameAsWalk("parent off");
  a->SetActive(true);
  off->SetEnabled(true);
  deep->SetEnabled(false);
  ExpectSameAsWalk("toggled");
  E().Destroy(early);
  ExpectSameAsWalk("destroy pending");
  E().Destroy(&late->Owner());
  ExpectSameAsWalk("object destroy pending");
  Frames(1);
  ExpectSameAsWalk("after the flush");
  EXPECT_EQ(Camera::AllEnabled(E()), (std::vector<Camera*>{off, kept}));
  EXPECT_EQ(Camera::Main(E()), off);
}

TEST_F(CameraLists, MatchAFullWalkWhileObjectsAreBeingActivated) {
  Add("Before", nullptr, 2);
  SceneObject* group = E().CreateObject("Group");
  group->SetActive(false);
  SceneObject* first = E().CreateObject("First", group);
  auto* asks = first->AddComponent<AsksForCameras>();
  first->AddComponent<Camera>()->depth = 1;  // after the asker on its object
  SceneObject* second = E().CreateObject("Second", group);
  second->AddComponent<Camera>()->depth = 1;
  second->SetTag("MainCamera");
  E().CreateObject("Third", group)->AddComponent<AsksForCameras>();
  group->SetActive(true);
  EXPECT_GE(asks->checks, 2);
  ExpectSameAsWalk("activated");
}

}  // namespace
