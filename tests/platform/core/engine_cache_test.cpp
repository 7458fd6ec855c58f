// A component remembers the engine that runs it: with two engines in one
// process each component reaches its own, whichever engine stepped last;
// an object is never moved under the other engine's objects (its
// components would stay in the first engine's lists).
#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/test_types.h"

using namespace engine;

namespace {

// Counts its frames on the clock of the engine it reaches.
class FrameCounter : public Component {
  ENGINE_COMPONENT(FrameCounter, Component)
 public:
  void Update() override { seen = GetEngine().GetTime().FrameCount(); }
  uint64_t seen = 0;
};

TEST_COMPONENT_TYPES(FrameCounter);

struct EngineCache : testing_support::EngineTest {};

TEST_F(EngineCache, EachComponentReachesItsOwnEngineAndItsObjectNeverMovesIntoAnother) {
  EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  auto other = std::make_unique<Engine>(o);  // made last: the current engine
  auto* mine = E().CreateObject("Mine")->AddComponent<FrameCounter>();
  auto* theirs = other->CreateObject("Theirs")->AddComponent<FrameCounter>();
  Frames(3);
  other->Step(0.02f);
  EXPECT_EQ(&mine->GetEngine(), &E());
  EXPECT_EQ(&theirs->GetEngine(), other.get());
  EXPECT_EQ(mine->seen, 3u);  // its own clock, not the one that stepped last
  EXPECT_EQ(theirs->seen, 1u);
  // Moving an object under one of the other engine's is refused with one
  // line; it stays, and keeps running, in its own engine, also once the
  // other engine is gone.
  SceneObject* holder = other->CreateObject("Holder");
  SceneObject* moved = E().CreateObject("Moved");
  auto* counter = moved->AddComponent<FrameCounter>();
  moved->SetParent(holder);
  EXPECT_EQ(LogCount("SetParent: /Moved cannot become a child of /Holder: that object belongs to another engine"), 1u);
  EXPECT_EQ(moved->Parent(), nullptr);
  EXPECT_EQ(holder->ChildCount(), 0u);
  EXPECT_EQ(&counter->GetEngine(), &E());
  other.reset();
  Frames(1);
  EXPECT_EQ(mine->seen, 4u);
  EXPECT_EQ(counter->seen, 4u);
  // Within one engine, objects still move between scenes (to the objects
  // kept across loads and back).
  SceneObject* kept = E().CreateObject("Kept");
  E().DontDestroyOnLoad(kept);
  moved->SetParent(kept);
  EXPECT_EQ(moved->Parent(), kept);
  Frames(1);
  EXPECT_EQ(counter->seen, 5u);
}

}  // namespace
