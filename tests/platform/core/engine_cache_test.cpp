// A component remembers the engine that runs it: with two engines in one
// process each component reaches its own, whichever engine stepped last,
// and one whose object moves into the other engine's scene reaches that one.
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

TEST_F(EngineCache, EachComponentReachesItsOwnEngineAndFollowsItsObjectToAnother) {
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
  // Moved under an object of the other engine: it follows, with its transform.
  SceneObject* holder = other->CreateObject("Holder");
  SceneObject* moved = E().CreateObject("Moved");
  auto* quiet = moved->AddComponent<FrameCounter>();
  quiet->SetEnabled(false);  // keeps out of this engine's per-frame list
  EXPECT_EQ(&quiet->GetEngine(), &E());
  EXPECT_EQ(&moved->GetTransform().GetEngine(), &E());
  moved->SetParent(holder);
  EXPECT_EQ(&quiet->GetEngine(), other.get());
  EXPECT_EQ(&moved->GetTransform().GetEngine(), other.get());
  other.reset();  // takes the moved object with it
  Frames(1);
  EXPECT_EQ(mine->seen, 4u);
}

}  // namespace
